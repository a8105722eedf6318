/*
 * Keeps a list in memory and writes it to the save as one record. Every edit passes its index
 * through `Checked` or works on the whole list, then calls `Changed`, which stores the list while
 * automatic saving is on.
 */
#pragma once

#include "foundation/prefs/LiveCollection.h"

namespace foundation {

/// A saved list. An index outside it throws, and changes nothing.
template <class T>
class LiveList final : public LiveCollection {
 public:
  explicit LiveList(std::string key, bool autoSave = true)
      : LiveCollection(std::move(key), ArrayWrapper<T>::StoredName(), &Stored<ArrayWrapper<T>>::Mend, autoSave) {
    // Must wait for this constructor, as `Load` calls the virtual `Read`, which fills `_list`.
    Load();
  }
  /// Starts from these contents and never reads what was stored.
  LiveList(std::string key, std::vector<T> list, bool autoSave)
      : LiveCollection(std::move(key), ArrayWrapper<T>::StoredName(), &Stored<ArrayWrapper<T>>::Mend, autoSave),
        _list(std::move(list)) {
    Changed();
  }

  const T& operator[](int index) const { return _list[Checked(index, Count())]; }
  int Count() const { return engine::Count(_list); }
  bool Contains(const T& item) const { return engine::Contains(_list, item); }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

  void Set(int index, T item) {
    _list[Checked(index, Count())] = std::move(item);
    Changed();
  }
  // The index equal to `Count()` is valid for `Insert` alone: with 3 items it takes 0 to 3, while
  // `Set` and `RemoveAt` take 0 to 2.
  void Add(T item) { Insert(Count(), std::move(item)); }
  void Insert(int index, T item) {
    _list.insert(_list.begin() + Checked(index, Count() + 1), std::move(item));
    Changed();
  }
  /// Removes the first equal element, if there is one.
  bool Remove(const T& item) {
    // `item` is not used after this search, so it may be a reference to an element of this same
    // list. A search that finds nothing gives `Count()`, and then nothing is written.
    const int index = static_cast<int>(std::find(begin(), end(), item) - begin());
    if (index == Count()) return false;
    RemoveAt(index);
    return true;
  }
  void RemoveAt(int index) {
    _list.erase(_list.begin() + Checked(index, Count()));
    Changed();
  }
  void Clear() {
    _list.clear();
    Changed();
  }

  void Save() const override { BetterPrefs::SetList(Key(), _list); }

 private:
  void Read() override { _list = BetterPrefs::GetList<T>(Key()).value_or(std::vector<T>()); }
  // Gives `index` back if it lies from 0 to `limit` - 1, so the check can stand inside the
  // expression that uses it.
  static int Checked(int index, int limit) {
    if (index < 0 || index >= limit) throw std::out_of_range(fmt::format("Index {} is out of range.", index));
    return index;
  }

  std::vector<T> _list;
};

using BetterPrefsListString = LiveList<std::string>;

extern template class LiveList<std::string>;

}  // namespace foundation
