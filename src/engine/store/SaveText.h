#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// A value that could not be read, and why.
struct DamagedValue {
  std::string key;
  std::string problem;
};

/// `{"ints": {}, "floats": {}, "texts": {}}` with one value a line, so that damage to a line costs only that value.
/// `text` only lends its memory.
std::string WriteSaveText(const SavedValues& values, std::string text = {});

/// Throws a `JsonError` unless the whole text is sound. `file` is quoted in the error. Given `damage`, only a text that
/// is not JSON in the save's three sections throws: a value of the wrong kind, or out of its range, is left out and
/// added there instead, so that it costs only itself.
SavedValues ReadSaveText(std::string_view text, const char* file, std::vector<DamagedValue>* damage = nullptr);

/// Puts into `values` whatever can still be read of a damaged text.
void SalvageSaveText(std::string_view text, SavedValues& values);

}  // namespace engine
