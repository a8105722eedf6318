#pragma once

#include "foundation/prefs/BetterPrefs.h"

namespace foundation {

/// A collection bound to one key of the save. It is read once and answers from memory; while `AutoSave` is on, every
/// change writes it back whole. Each key has one owner. Erasing the save empties it.
class LiveCollection : public Object {
 public:
  const std::string& Key() const { return _key; }
  bool AutoSave() const { return _autoSave; }
  /// Switching it on writes the contents at once.
  void SetAutoSave(bool flag);

  /// Drops the changes that were not written. Damaged text is set aside, and the collection goes on from the last good
  /// copy of the save, or empty.
  void Load();
  virtual void Save() const = 0;

 protected:
  LiveCollection(std::string key, std::string storedType, BetterPrefs::Mender mend, bool autoSave);

  void Changed() const;

 private:
  /// Throws a `JsonError` if the stored text is damaged.
  virtual void Read() = 0;

  std::string _key;
  std::string _storedType;
  BetterPrefs::Mender _mend;
  bool _autoSave;
};

}  // namespace foundation
