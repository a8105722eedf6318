#pragma once

#include "run/Run.h"

namespace run {

/// Sums by key. One that comes back to exactly 0 is forgotten, and reads as the caller's default again.
template <class Key>
class FloatDictionary {
 public:
  /// A new key is kept even when its value is 0.
  void AddValue(Key key, float value) {
    if (const float* sum = _values.Find(key)) {
      SetValue(key, *sum + value);
    } else {
      _values[key] = value;
    }
  }

  void SetValue(Key key, float value) {
    if (value == 0) {
      _values.Remove(key);
    } else {
      _values[key] = value;
    }
  }

  float GetValue(Key key, float defaultRetval) const {
    const float* value = _values.Find(key);
    return value ? *value : defaultRetval;
  }

 private:
  OrderedMap<Key, float> _values;
};

}  // namespace run
