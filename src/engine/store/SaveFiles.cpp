#include "engine/store/SaveFiles.h"

#include <algorithm>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/store/Storage.h"

namespace engine {

SaveFiles::SaveFiles(Storage& storage) : _storage(storage) {
  constexpr std::size_t kUsualSize = 32 * 1024;
  _text.reserve(kUsualSize);
}

SaveFiles::Loaded SaveFiles::Load() {
  const auto save = _storage.Read(kSave);
  const auto lastGood = _storage.Read(kLastGood);
  auto saved = ReadWhole(kSave, save);
  auto lastGoodValues = ReadWhole(kLastGood, lastGood);
  if (saved) return {std::move(*saved), false, true, std::move(lastGoodValues).value_or(SavedValues())};
  if (lastGoodValues) {
    Log::Warning("going on from the last good copy of the save");
    return {*lastGoodValues, true, true, *lastGoodValues};
  }
  if (!save && !lastGood) return {};

  SavedValues values;
  SalvageSaveText(lastGood.value_or(""), values);
  SalvageSaveText(save.value_or(""), values);
  Log::Warning("there is no whole copy of the save; going on with the {} values that could be read", values.size());
  return {std::move(values), true, false};
}

std::optional<SavedValues> SaveFiles::ReadWhole(const char* name, const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  try {
    return ReadSaveText(*text, name);
  } catch (const JsonError& damage) {
    Log::Warning("the save is damaged: {}", damage.what());
    _damaged.push_back(name);
    MakeWayFor(name);
    return std::nullopt;
  }
}

bool SaveFiles::MakeWayFor(std::string_view name) {
  const auto damaged = std::find(_damaged.begin(), _damaged.end(), name);
  if (damaged == _damaged.end()) return true;
  std::string aside;
  int number = 0;
  do {
    aside = fmt::format("save.damaged-{}.json", ++number);
  } while (_storage.Read(aside));
  if (!_storage.Rename(name, aside)) return false;
  Log::Info("{} is set aside as {}", name, aside);
  _damaged.erase(damaged);
  return true;
}

void SaveFiles::Write(const SavedValues& values, const SavedValues* lastGood) {
  _text = WriteSaveText(values, std::move(_text));
  for (const char* name : {kSave, kLastGood}) {
    if (name == kLastGood && !lastGood) break;
    if (name == kLastGood && lastGood != &values) _text = WriteSaveText(*lastGood, std::move(_text));
    if (MakeWayFor(name)) {
      _storage.Write(name, _text);
    } else {
      _failure = fmt::format("the damaged {} cannot be set aside", name);
    }
  }
}

std::optional<std::string> SaveFiles::TakeFailure() {
  for (const char* name : {kLastGood, kSave}) {
    if (auto failure = _storage.TakeFailure(name)) _failure = std::move(failure);
  }
  return std::exchange(_failure, std::nullopt);
}

void SaveFiles::Flush() { _storage.Flush(); }

}  // namespace engine
