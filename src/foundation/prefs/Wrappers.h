#pragma once

#include "foundation/prefs/StoredJson.h"

namespace foundation {

/// The record in which a list is saved.
template <class T>
struct ArrayWrapper {
  static std::string StoredName() { return "Corvane.BetterPrefs+ArrayWrapper`1[" + Stored<T>::Name() + "]"; }

  static constexpr bool kNeedsEveryMember = true;
  std::optional<std::vector<T>> data;

  REFLECT_RECORD(ArrayWrapper, data)
};

/// The record in which a dictionary is saved: its pairs, in order.
template <class TKey, class TValue>
struct DictionaryWrapper {
  struct DictionaryWrapperPair {
    static constexpr bool kNeedsEveryMember = true;
    TKey Key{};
    TValue Value{};

    REFLECT_RECORD(DictionaryWrapperPair, Key, Value)
  };

  static std::string StoredName() {
    return "Corvane.BetterPrefs+DictionaryWrapper`2[" + Stored<TKey>::Name() + "," + Stored<TValue>::Name() + "]";
  }

  DictionaryWrapper() = default;
  DictionaryWrapper(const OrderedMap<TKey, TValue>& dictionary) : data(std::in_place) {
    for (const auto& entry : dictionary) data->push_back({entry.first, entry.second});
  }

  /// Throws a `JsonError` if a key is repeated.
  std::optional<OrderedMap<TKey, TValue>> ToDictionary() const {
    if (!data) return std::nullopt;
    OrderedMap<TKey, TValue> dictionary;
    for (const DictionaryWrapperPair& pair : *data) {
      if (dictionary.Contains(pair.Key)) throw JsonError(fmt::format("the key '{}' is repeated", pair.Key));
      dictionary[pair.Key] = pair.Value;
    }
    return dictionary;
  }

  static constexpr bool kNeedsEveryMember = true;
  std::optional<std::vector<DictionaryWrapperPair>> data;

  REFLECT_RECORD(DictionaryWrapper, data)
};

}  // namespace foundation
