#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/store/SaveText.h"

namespace engine {

class Storage;

/// The save and its last good copy, which is written right after it while the values came from a file that read back
/// whole, and only once the save has been. A damaged file is set aside under a new name and is never written over. A
/// file that cannot be read at all is not a damaged one: loading throws, and the file is left as it is.
class SaveFiles {
 public:
  static constexpr const char* kSave = "save.json";
  static constexpr const char* kLastGood = "save.last-good.json";

  struct Loaded {
    SavedValues values;
    /// The files no longer say what `values` does.
    bool needsWriting = false;
    /// Whether `values` are those of a file that read whole, rather than what could be salvaged.
    bool isWhole = true;
    /// The last good copy, when it reads whole.
    SavedValues lastGood;
  };

  explicit SaveFiles(Storage& storage);

  /// The save; failing that the last good copy; failing that whatever can still be read of the two. A value of the
  /// wrong kind costs only itself: it is taken from the last good copy, or left out. Throws a `std::runtime_error` if
  /// either file is there but cannot be read.
  Loaded Load();
  /// The last good copy gets `lastGood`, which is usually `&values`; with none it is left as it is.
  void Write(const SavedValues& values, const SavedValues* lastGood);
  void Write(const SavedValues& values) { Write(values, &values); }
  /// Copies the file that the values were loaded from to a free damaged name, for damage found within a value only as
  /// it is read. Once a launch: a file that loading copied or set aside already is not copied again.
  void CopyAside();
  /// Why writing has failed, if it has since the last call.
  std::optional<std::string> TakeFailure();
  void Flush();

 private:
  std::optional<std::string> ReadFile(const char* name);
  /// The values of a file that reads as JSON of the save's shape, less those that are `damaged`.
  std::optional<SavedValues> ReadSound(const char* name, const std::optional<std::string>& text,
                                       std::vector<DamagedValue>& damaged);
  std::string FreeAsideName();
  /// False while a damaged file of that name cannot be moved out of the way.
  bool MakeWayFor(std::string_view name);

  Storage& _storage;
  /// Kept for its memory, since a run is saved again and again.
  std::string _text;
  std::vector<std::string_view> _damaged;
  /// The name and text of the file that the values were loaded from, until it is copied aside.
  std::optional<std::pair<const char*, std::string>> _source;
  std::optional<std::string> _failure;
};

}  // namespace engine
