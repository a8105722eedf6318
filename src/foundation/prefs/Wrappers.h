#pragma once

#include <map>
#include <set>
#include <utility>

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

  /// Pairs go by key, each taking its value from the pair of that key in `good`. A pair that cannot be told by its key
  /// is left out, as the pair at its place in `good` may be another key's; in the place of the first, each pair of
  /// `good` whose key this dictionary lacks is taken, as the one lost may be any of them. A repeated key takes, in the
  /// place of its first pair, its pair in `good`, if that has it once.
  static std::optional<Json> Mend(const Json& json, const Json* good) {
    const Json* pairs = json.Find("data");
    if (!pairs || !pairs->IsArray()) return EitherWhole<DictionaryWrapper>(json, good);
    const Json* goodPairs = good ? good->Find("data") : nullptr;
    const std::vector<Json> noPairs;
    const std::vector<Json>& older = goodPairs && goodPairs->IsArray() ? goodPairs->Items() : noPairs;

    std::map<TKey, int> counts, olderCounts;
    for (const Json& pair : pairs->Items()) {
      if (const auto key = KeyOf(pair)) ++counts[*key];
    }
    for (const Json& pair : older) {
      if (const auto key = KeyOf(pair)) ++olderCounts[*key];
    }
    const auto olderPair = [&](const TKey& key) -> const Json* {
      if (olderCounts[key] != 1) return nullptr;
      for (const Json& pair : older) {
        if (KeyOf(pair) == key) return &pair;
      }
      return nullptr;
    };

    Json mended = Json::Array();
    std::set<TKey> repeated;
    bool isLossTaken = false;
    for (const Json& pair : pairs->Items()) {
      const std::optional<TKey> key = KeyOf(pair);
      if (!key && !std::exchange(isLossTaken, true)) {
        for (const Json& goodPair : older) {
          const auto goodKey = KeyOf(goodPair);
          if (goodKey && !counts.contains(*goodKey) && olderCounts[*goodKey] == 1 &&
              ReadsAs<DictionaryWrapperPair>(goodPair))
            mended.Append(goodPair);
        }
      }
      if (!key) continue;
      if (counts[*key] > 1) {
        const Json* goodPair = repeated.insert(*key).second ? olderPair(*key) : nullptr;
        if (goodPair && ReadsAs<DictionaryWrapperPair>(*goodPair)) mended.Append(*goodPair);
        continue;
      }
      const Json* value = pair.Find("Value");
      const Json* goodPair = olderPair(*key);
      const Json* goodValue = goodPair ? goodPair->Find("Value") : nullptr;
      std::optional<Json> mendedValue = value       ? Stored<TValue>::Mend(*value, goodValue)
                                        : goodValue ? EitherWhole<TValue>(*goodValue, nullptr)
                                                    : std::nullopt;
      if (mendedValue) mended.Append(Json::Map().Set("Key", *pair.Find("Key")).Set("Value", std::move(*mendedValue)));
    }
    return Json(json).Set("data", std::move(mended));
  }

  static constexpr bool kNeedsEveryMember = true;
  std::optional<std::vector<DictionaryWrapperPair>> data;

  REFLECT_RECORD(DictionaryWrapper, data)

 private:
  static std::optional<TKey> KeyOf(const Json& pair) {
    const Json* key = pair.Find("Key");
    if (!key || !ReadsAs<TKey>(*key)) return std::nullopt;
    return Stored<TKey>::Read(*key);
  }
};

}  // namespace foundation
