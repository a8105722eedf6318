#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Recycler.h"

namespace engine {

/// A small map that is walked in the order of insertion. Adding and removing move the entries in memory.
template <class Key, class Value>
class OrderedMap {
 public:
  template <class K>
  const Value* Find(const K& key) const {
    for (const auto& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  template <class K>
  Value* Find(const K& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }
  template <class K>
  bool Contains(const K& key) const {
    return Find(key) != nullptr;
  }
  template <class K>
  const Value& At(const K& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the key is not in the map");
  }
  /// Adds a default value for a new key.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : _entries.emplace_back(key, Value{}).second;
  }
  template <class K>
  bool Remove(const K& key) {
    return std::erase_if(_entries, [&](const auto& entry) { return entry.first == key; }) > 0;
  }
  void Clear() { _entries.clear(); }
  int Count() const { return static_cast<int>(_entries.size()); }

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  RecycledVector<std::pair<Key, Value>> _entries;
};

/// A container's size as the `int` that game rules count in.
template <class Container>
int Count(const Container& container) {
  return static_cast<int>(std::size(container));
}

template <class Container, class T>
bool Contains(const Container& container, const T& value) {
  return std::find(std::begin(container), std::end(container), value) != std::end(container);
}

}  // namespace engine
