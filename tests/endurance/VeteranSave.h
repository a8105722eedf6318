#pragma once

#include "engine/store/SaveText.h"

namespace endurance {

/// The save of a player who has every tab open, has just won a stage, and has rewards waiting. It runs a game of its
/// own, so call it while there is none.
engine::SavedValues VeteranSave();

}  // namespace endurance
