/*
 * Keeps a dictionary in memory and writes it to the save as one record. Lookups go to the map
 * alone; `Set`, `Remove` and `Clear` alter the map first and then call `Changed`, which stores it
 * whole while automatic saving is on. With that off, the changes stay in memory until `Save`, and
 * `Load` drops them.
 */
#pragma once

#include "foundation/prefs/LiveCollection.h"

namespace foundation {

/// A saved dictionary, walked in the order of insertion.
template <class TKey, class TValue>
class LiveDictionary final : public LiveCollection {
  using Map = OrderedMap<TKey, TValue>;
  using Wrapper = DictionaryWrapper<TKey, TValue>;

 public:
  explicit LiveDictionary(std::string key, bool autoSave = true)
      : LiveCollection(std::move(key), Wrapper::StoredName(), &Stored<Wrapper>::Mend, autoSave) {
    // Called here and not in the base constructor, since the virtual `Read` and the map it fills
    // exist only now.
    Load();
  }
  /// Starts from these contents and never reads what was stored.
  LiveDictionary(std::string key, Map dictionary, bool autoSave)
      : LiveCollection(std::move(key), Wrapper::StoredName(), &Stored<Wrapper>::Mend, autoSave),
        _dictionary(std::move(dictionary)) {
    // With `autoSave` on this replaces the stored record at once; with it off the old record stays
    // until `Save`.
    Changed();
  }

  /// Throws for a missing key.
  const TValue& operator[](const TKey& key) const {
    Require(key);
    return _dictionary.At(key);
  }
  TValue GetOr(const TKey& key, TValue fallback = {}) const {
    const TValue* value = _dictionary.Find(key);
    return value ? *value : fallback;
  }
  bool TryGetValue(const TKey& key, TValue& value) const {
    // For a missing key `value` is overwritten too, with a default `TValue`.
    value = GetOr(key);
    return ContainsKey(key);
  }
  bool ContainsKey(const TKey& key) const { return _dictionary.Contains(key); }
  bool HasKey(const TKey& key) const { return ContainsKey(key); }
  int Count() const { return _dictionary.Count(); }
  std::vector<TKey> GetKeys() const {
    std::vector<TKey> keys;
    for (const auto& entry : _dictionary) keys.push_back(entry.first);
    return keys;
  }
  auto begin() const { return _dictionary.begin(); }
  auto end() const { return _dictionary.end(); }

  /// Adds the pair or replaces the value.
  void Set(const TKey& key, TValue value) {
    _dictionary[key] = std::move(value);
    Changed();
  }
  /// Throws for a key that is already there.
  void Add(const TKey& key, TValue value) {
    // Checked first, because `Set` would silently replace the value.
    if (ContainsKey(key)) throw std::invalid_argument(fmt::format("Key '{}' is already in the dictionary.", key));
    Set(key, std::move(value));
  }
  /// Throws for a missing key.
  bool Remove(const TKey& key) {
    Require(key);
    // The key is copied because `key` may refer to the very entry being removed.
    _dictionary.Remove(TKey(key));
    Changed();
    return true;
  }
  void Clear() {
    _dictionary.Clear();
    Changed();
  }

  void Save() const override { BetterPrefs::SetDictionary(Key(), _dictionary); }

 private:
  // Assigned only once the whole record has been read, so a `JsonError` leaves the map as it was.
  void Read() override { _dictionary = BetterPrefs::GetDictionary<TKey, TValue>(Key()).value_or(Map()); }
  void Require(const TKey& key) const {
    if (!ContainsKey(key)) throw std::out_of_range(fmt::format("Key '{}' not found in dictionary.", key));
  }

  Map _dictionary;
};

using BetterPrefsDictionary_Boolean = LiveDictionary<std::string, bool>;
using BetterPrefsDictionary_Int = LiveDictionary<std::string, int>;
using BetterPrefsDictionary_Float = LiveDictionary<std::string, float>;
using BetterPrefsDictionary_String = LiveDictionary<std::string, std::string>;
template <class T>
using BetterPrefsDictionary_Struct = LiveDictionary<std::string, T>;

// These three are instantiated once, in LiveCollection.cpp; other types are instantiated where
// they are used.
extern template class LiveDictionary<std::string, bool>;
extern template class LiveDictionary<std::string, int>;
extern template class LiveDictionary<std::string, std::string>;

}  // namespace foundation
