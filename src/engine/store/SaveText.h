#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// `{"ints": {}, "floats": {}, "texts": {}}` with one value a line, so that damage to a line costs only that value.
/// `text` only lends its memory.
std::string WriteSaveText(const SavedValues& values, std::string text = {});

/// Throws a `JsonError` unless the whole text is sound. `file` is quoted in the error.
SavedValues ReadSaveText(std::string_view text, const char* file);

/// Puts into `values` whatever can still be read of a damaged text.
void SalvageSaveText(std::string_view text, SavedValues& values);

}  // namespace engine
