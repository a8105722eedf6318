/*
 * Binds a collection in memory to its record in the save. Loading goes through the rescue path and
 * ends in the subclass's `Read`; a change ends in its `Save` while automatic saving is on.
 */
#include "foundation/prefs/LiveCollection.h"

#include "engine/store/Preferences.h"
#include "foundation/prefs/LiveDictionary.h"
#include "foundation/prefs/LiveList.h"

namespace foundation {

LiveCollection::LiveCollection(std::string key, std::string storedType, BetterPrefs::Mender mend, bool autoSave)
    : _key(std::move(key)), _storedType(std::move(storedType)), _mend(mend), _autoSave(autoSave) {
  // `Load` needs the subclass's `Read`, which cannot be reached from this constructor, so here it
  // is only subscribed.
  Preferences::Erased().Subscribe(this, &LiveCollection::Load);
}

void LiveCollection::SetAutoSave(bool flag) {
  if (flag == _autoSave) return;
  _autoSave = flag;
  Changed();
}

void LiveCollection::Load() {
  BetterPrefs::ReadRescued(_key, _storedType, _mend, [this] { Read(); });
}

void LiveCollection::Changed() const {
  if (_autoSave) Save();
}

template class LiveDictionary<std::string, bool>;
template class LiveDictionary<std::string, int>;
template class LiveDictionary<std::string, std::string>;
template class LiveList<std::string>;

}  // namespace foundation
