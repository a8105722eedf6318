#pragma once

#include "engine/core/Json.h"
#include "foundation/Foundation.h"

namespace foundation {

/// How a value is written in the save, and the type name that its key carries. Those names are part of the save's
/// format and never follow a rename in the code. A record is reflected and has `static std::string StoredName()`.
template <class T>
struct Stored {
  static std::string Name() { return T::StoredName(); }
  static Json Write(const T& record) {
    Json json = Json::Map();
    ForEachField(record, [&]<class Field>(const char* name, const Field& field) {
      json.Set(name, Stored<Field>::Write(field));
    });
    return json;
  }
  /// A member that is missing keeps its default, unless the record declares `static constexpr bool kNeedsEveryMember =
  /// true`, for a shape that never changes, in which a missing one is damage. A member that the record does not know
  /// is passed over, so that a save written with more members still reads whole.
  static T Read(const Json& json) {
    if (!json.IsMap()) json.Fail("expected a record");
    T record{};
    ForEachField(record, [&]<class Field>(const char* name, Field& field) {
      if (const Json* member = json.Find(name)) {
        field = Stored<Field>::Read(*member);
      } else if constexpr (kNeedsEveryMember) {
        json.Fail(fmt::format("expected \"{}\"", name));
      }
    });
    return record;
  }

 private:
  static constexpr bool kNeedsEveryMember = [] {
    if constexpr (requires { T::kNeedsEveryMember; }) return T::kNeedsEveryMember;
    return false;
  }();
};

template <>
struct Stored<bool> {
  static std::string Name() { return "System.Boolean"; }
  static Json Write(bool value) { return value; }
  static bool Read(const Json& json) { return json.Bool(); }
};

template <>
struct Stored<int> {
  static std::string Name() { return "System.Int32"; }
  static Json Write(int value) { return value; }
  static int Read(const Json& json) { return json.Int(); }
};

template <>
struct Stored<float> {
  static std::string Name() { return "System.Single"; }
  static Json Write(float value) { return static_cast<double>(value); }
  static float Read(const Json& json) { return static_cast<float>(json.Number()); }
};

template <>
struct Stored<std::string> {
  static std::string Name() { return "System.String"; }
  static Json Write(const std::string& value) { return value; }
  static std::string Read(const Json& json) { return json.Text(); }
};

template <class T>
struct Stored<std::vector<T>> {
  static Json Write(const std::vector<T>& list) {
    Json json = Json::Array();
    for (const T& item : list) json.Append(Stored<T>::Write(item));
    return json;
  }
  static std::vector<T> Read(const Json& json) {
    std::vector<T> list;
    for (const Json& item : json.Items()) list.push_back(Stored<T>::Read(item));
    return list;
  }
};

template <class T>
struct Stored<std::optional<T>> {
  static Json Write(const std::optional<T>& value) { return value ? Stored<T>::Write(*value) : Json(); }
  static std::optional<T> Read(const Json& json) {
    if (json.IsNull()) return std::nullopt;
    return Stored<T>::Read(json);
  }
};

}  // namespace foundation
