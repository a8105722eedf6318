/*
 * Loads the save and its last good copy, falling back from one to the other and then to salvage,
 * and later writes both. Both files are read into memory before either is judged, so a text stays
 * at hand after its file has been moved. `_damaged` lists the files still to be set aside: `Write`
 * passes through `MakeWayFor` for each name, so a listed file is moved first or left alone.
 * `_source` holds the loaded text until `CopyAside` has used it.
 */
#include "engine/store/SaveFiles.h"

#include <algorithm>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/store/Storage.h"

namespace engine {

namespace {

void TakeFromLastGood(SavedValues& values, const std::vector<DamagedValue>& damaged, const SavedValues& lastGood) {
  for (const DamagedValue& value : damaged) {
    // A key that is damaged in one section may have been read soundly in another, and then the
    // sound value stays.
    if (values.contains(value.key)) continue;
    if (const auto good = lastGood.find(value.key); good != lastGood.end()) {
      values.insert(*good);
      Log::Warning("the saved value '{}' is taken from the last good copy of the save", value.key);
    } else {
      Log::Warning("the saved value '{}' starts empty", value.key);
    }
  }
}

}  // namespace

SaveFiles::SaveFiles(Storage& storage) : _storage(storage) {
  constexpr std::size_t kUsualSize = 32 * 1024;
  _text.reserve(kUsualSize);
}

SaveFiles::Loaded SaveFiles::Load() {
  const auto save = ReadFile(kSave);
  const auto lastGood = ReadFile(kLastGood);
  std::vector<DamagedValue> damaged, damagedInLastGood;
  auto saved = ReadSound(kSave, save, damaged);
  auto lastGoodValues = ReadSound(kLastGood, lastGood, damagedInLastGood);
  if (saved) {
    // `ReadSound` has already copied a text with damaged values aside, so only a sound one is kept
    // for `CopyAside`.
    if (damaged.empty()) _source.emplace(kSave, *save);
    if (!damaged.empty()) TakeFromLastGood(*saved, damaged, lastGoodValues.value_or(SavedValues()));
    return {std::move(*saved), !damaged.empty(), damaged.empty(), std::move(lastGoodValues).value_or(SavedValues())};
  }
  if (lastGoodValues) {
    if (damagedInLastGood.empty()) _source.emplace(kLastGood, *lastGood);
    Log::Warning("going on from the last good copy of the save");
    return {*lastGoodValues, true, damagedInLastGood.empty(), *lastGoodValues};
  }
  // With neither file there is nothing to salvage. The defaults stand: no values, counted as whole
  // and in no need of writing.
  if (!save && !lastGood) return {};

  SavedValues values;
  // The last good copy goes first, so that what the save holds in its proper section replaces the
  // older value.
  SalvageSaveText(lastGood.value_or(""), values);
  SalvageSaveText(save.value_or(""), values);
  Log::Warning("there is no whole copy of the save; going on with the {} values that could be read", values.size());
  return {std::move(values), true, false};
}

std::optional<std::string> SaveFiles::ReadFile(const char* name) {
  try {
    return _storage.Read(name);
  } catch (const UnreadableFile& failure) {
    // Played over, it would be lost for good; and it may be whole.
    throw std::runtime_error(
        fmt::format("the save {}; it is left as it is, and the game stops rather than start anew", failure.what()));
  }
}

std::optional<SavedValues> SaveFiles::ReadSound(const char* name, const std::optional<std::string>& text,
                                                std::vector<DamagedValue>& damaged) {
  if (!text) return std::nullopt;
  try {
    SavedValues values = ReadSaveText(*text, name, &damaged);
    for (const DamagedValue& value : damaged) Log::Warning("the save is damaged: {}", value.problem);
    // What could not be read is kept in a copy, where it can still be rescued. The file stays until the next save
    // replaces it whole.
    if (!damaged.empty()) {
      const std::string aside = FreeAsideName();
      // Later calls see this write even before it is carried out, so the next search for a free
      // name passes over it.
      _storage.Write(aside, *text);
      Log::Info("{} is copied to {}", name, aside);
    }
    return values;
  } catch (const JsonError& damage) {
    Log::Warning("the save is damaged: {}", damage.what());
    // `MakeWayFor` looks the name up here, so it is listed before the move. If the move fails it
    // stays listed, and `Write` tries again.
    _damaged.push_back(name);
    MakeWayFor(name);
    return std::nullopt;
  }
}

std::string SaveFiles::FreeAsideName() {
  const auto isTaken = [&](const std::string& name) {
    try {
      return _storage.Read(name).has_value();
    } catch (const UnreadableFile&) {
      // Something does lie under that name, and moving a file there would replace it.
      return true;
    }
  };
  std::string aside;
  int number = 0;
  do {
    // Counting starts from 1 in each search: with 1 and 2 taken, the result is
    // save.damaged-3.json.
    aside = fmt::format("save.damaged-{}.json", ++number);
  } while (isTaken(aside));
  return aside;
}

bool SaveFiles::MakeWayFor(std::string_view name) {
  const auto damaged = std::find(_damaged.begin(), _damaged.end(), name);
  if (damaged == _damaged.end()) return true;
  const std::string aside = FreeAsideName();
  if (!_storage.Rename(name, aside)) return false;
  Log::Info("{} is set aside as {}", name, aside);
  _damaged.erase(damaged);
  return true;
}

void SaveFiles::Write(const SavedValues& values, const SavedValues* lastGood) {
  _text = WriteSaveText(values, std::move(_text));
  for (const char* name : {kSave, kLastGood}) {
    if (name == kLastGood && !lastGood) break;
    // When both are the same object, `_text` already holds the right bytes and is not built twice.
    if (name == kLastGood && lastGood != &values) _text = WriteSaveText(*lastGood, std::move(_text));
    if (!MakeWayFor(name)) {
      _failure = fmt::format("the damaged {} cannot be set aside", name);
    } else if (name == kSave) {
      _storage.Write(name, _text);
    } else {
      // A copy newer than a whole save would be passed over at the next launch, and then written over.
      _storage.WriteAfter(name, _text, kSave);
    }
  }
}

void SaveFiles::CopyAside() {
  if (!_source) return;
  const std::string aside = FreeAsideName();
  _storage.Write(aside, _source->second);
  Log::Info("{} is copied to {}", _source->first, aside);
  _source.reset();
}

std::optional<std::string> SaveFiles::TakeFailure() {
  // Both names are asked, so that neither failure is left for a later call. The save comes last,
  // so its failure is the one reported if both have failed.
  for (const char* name : {kLastGood, kSave}) {
    if (auto failure = _storage.TakeFailure(name)) _failure = std::move(failure);
  }
  return std::exchange(_failure, std::nullopt);
}

void SaveFiles::Flush() { _storage.Flush(); }

}  // namespace engine
