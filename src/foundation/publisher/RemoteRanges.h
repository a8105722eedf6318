#pragma once

#include <string_view>

#include "foundation/Foundation.h"

namespace foundation {

/// Keeps the fields of a remote record to the values that the game can live with. A record says which with
/// `static void HoldToRanges(RemoteRanges<Record>&)`; a field outside its range takes the record's built-in default,
/// with a warning that names the record and the field.
template <class Record>
class RemoteRanges {
 public:
  RemoteRanges(Record& record, std::string_view name) : _record(record), _name(name) {}

  /// From `low` to `high`, both included. NaN is outside every range.
  template <class T>
  RemoteRanges& Hold(T Record::*field, T low, T high) {
    T& value = _record.*field;
    if (value >= low && value <= high) return *this;
    const T fallback = Record{}.*field;
    Log::Warning("The remote value {}.{} is {}, outside {} to {}, so its default {} holds", _name, NameOf(field), value,
                 low, high, fallback);
    value = fallback;
    return *this;
  }

 private:
  template <class T>
  std::string_view NameOf(T Record::*field) {
    std::string_view found;
    ForEachField(_record, [&](const char* name, auto& member) {
      if (static_cast<const void*>(&member) == static_cast<const void*>(&(_record.*field))) found = name;
    });
    return found;
  }

  Record& _record;
  std::string_view _name;
};

}  // namespace foundation
