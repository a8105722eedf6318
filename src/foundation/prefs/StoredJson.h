#pragma once

#include "engine/core/Json.h"
#include "foundation/Foundation.h"

namespace foundation {

template <class T>
struct Stored;

/// Whether `json` reads whole as a `T`.
template <class T>
bool ReadsAs(const Json& json) {
  try {
    Stored<T>::Read(json);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

/// `json` if it reads whole as a `T`, else `good` if that does, else nothing.
template <class T>
std::optional<Json> EitherWhole(const Json& json, const Json* good) {
  if (ReadsAs<T>(json)) return json;
  if (good && ReadsAs<T>(*good)) return *good;
  return std::nullopt;
}

/// How a value is written in the save, and the type name that its key carries. Those names are part of the save's
/// format and never follow a rename in the code. A record is reflected and has `static std::string StoredName()`.
///
/// `Mend(json, good)` gives what reads whole of `json`, with each part that does not taken from `good`, the same value
/// in an older copy, where that has it whole; nothing if neither has it, and the value then takes its default. Members
/// go by name, and one that the record does not know is left out. Nothing is matched by its place: an item of a list
/// that does not read whole keeps only what it can tell of itself. A record may mend its own way with a static `Mend`
/// of its own; one that tells of a single event mends nothing, so that it is taken whole from the older copy or not at
/// all, rather than joined from two.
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
  static std::optional<Json> Mend(const Json& json, const Json* good) {
    if constexpr (requires { T::Mend(json, good); }) {
      return T::Mend(json, good);
    } else {
      return MendMembers(json, good);
    }
  }
  /// Member by member, as `Mend` does for a record that has none of its own.
  static std::optional<Json> MendMembers(const Json& json, const Json* good) {
    if (!json.IsMap()) return EitherWhole<T>(json, good);
    // Only the members that the record knows, as it would write itself: one whose name is damaged is no member.
    Json mended = Json::Map();
    const T defaults{};
    ForEachField(defaults, [&]<class Field>(const char* name, const Field& fallback) {
      const Json* member = json.Find(name);
      const Json* goodMember = good ? good->Find(name) : nullptr;
      if (!member && !kNeedsEveryMember) return;
      std::optional<Json> value = member       ? Stored<Field>::Mend(*member, goodMember)
                                  : goodMember ? EitherWhole<Field>(*goodMember, nullptr)
                                               : std::nullopt;
      mended.Set(name, value ? std::move(*value) : Stored<Field>::Write(fallback));
    });
    return mended;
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
  static std::optional<Json> Mend(const Json& json, const Json* good) { return EitherWhole<bool>(json, good); }
};

template <>
struct Stored<int> {
  static std::string Name() { return "System.Int32"; }
  static Json Write(int value) { return value; }
  static int Read(const Json& json) { return json.Int(); }
  static std::optional<Json> Mend(const Json& json, const Json* good) { return EitherWhole<int>(json, good); }
};

template <>
struct Stored<float> {
  static std::string Name() { return "System.Single"; }
  static Json Write(float value) { return static_cast<double>(value); }
  static float Read(const Json& json) { return static_cast<float>(json.Number()); }
  static std::optional<Json> Mend(const Json& json, const Json* good) { return EitherWhole<float>(json, good); }
};

template <>
struct Stored<std::string> {
  static std::string Name() { return "System.String"; }
  static Json Write(const std::string& value) { return value; }
  static std::string Read(const Json& json) { return json.Text(); }
  static std::optional<Json> Mend(const Json& json, const Json* good) { return EitherWhole<std::string>(json, good); }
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
  /// An item that cannot be mended keeps its place, with its default, so that the items after it keep theirs. The item
  /// at the same place in `good` may be another thing's, and lends it nothing.
  static std::optional<Json> Mend(const Json& json, const Json* good) { return MendByPlace(json, good, false); }
  /// The same for a list whose places are what its items are known by, such as one flag for each milestone of a stage:
  /// a damaged item is taken from the one at its place in `good`.
  static std::optional<Json> MendByPlace(const Json& json, const Json* good, bool isPlaceTheKey = true) {
    if (!json.IsArray()) return EitherWhole<std::vector<T>>(json, good);
    const std::vector<Json>* goodItems = isPlaceTheKey && good && good->IsArray() ? &good->Items() : nullptr;
    Json mended = Json::Array();
    for (std::size_t place = 0; place < json.Items().size(); ++place) {
      const Json* goodItem = goodItems && place < goodItems->size() ? &(*goodItems)[place] : nullptr;
      std::optional<Json> item = Stored<T>::Mend(json.Items()[place], goodItem);
      mended.Append(item ? std::move(*item) : Stored<T>::Write(T{}));
    }
    return mended;
  }
};

template <class T>
struct Stored<std::optional<T>> {
  static Json Write(const std::optional<T>& value) { return value ? Stored<T>::Write(*value) : Json(); }
  static std::optional<T> Read(const Json& json) {
    if (json.IsNull()) return std::nullopt;
    return Stored<T>::Read(json);
  }
  static std::optional<Json> Mend(const Json& json, const Json* good) {
    if (json.IsNull()) return json;
    return Stored<T>::Mend(json, good && !good->IsNull() ? good : nullptr);
  }
};

}  // namespace foundation
