#pragma once

#include "engine/core/Random.h"
#include "engine/store/SaveText.h"

namespace endurance {

/// Cuts the text short, or changes, drops or repeats some of its bytes.
std::string DamageBytes(std::string text, engine::Random& random);

/// Replaces about that share of the values with ones that the game would never write: at the ends of their range, of
/// another kind, or missing. It reaches into records, and into the records that those hold as text.
engine::SavedValues MakeAbsurd(engine::SavedValues values, float share, engine::Random& random);

/// Rewrites the value's line in a save's text as another kind: a whole number as text, a text as a number, a number
/// as a list.
std::string WrongKind(std::string text, const std::string& key, const engine::SavedValue& value);

}  // namespace endurance
