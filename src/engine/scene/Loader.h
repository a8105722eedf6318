#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Reads content into fields. It knows where in a tree the text was written, which is what references count from.
/// Faults are thrown as `JsonError`. A type with a syntax of its own has `void Load(const Json&, const Loader&)`; a
/// kind of baked asset has `static const T* Find(std::string_view path)` and is held by plain pointer; its
/// `kBakedKind`, if it has one, names what it is baked from.
class Loader {
 public:
  /// Outside every tree, references can name only templates.
  Loader() = default;
  Loader(GameObject& self, GameObject& fileRoot) : _self(&self), _fileRoot(&fileRoot) {}

  /// Reads each member into the field of its name. A faulty one is logged, and the rest are still read.
  void Fill(Object& object, const TypeInfo& type, const Json& fields,
            std::initializer_list<std::string_view> ignored) const;

  /// Runs `action`; a fault in the content ends it and is reported.
  template <class Action>
  static void Checked(Action&& action) {
    try {
      action();
    } catch (const JsonError& error) {
      Report(error);
    }
  }
  static void Report(const JsonError& error);

  void Read(const Json& json, bool& value) const;
  void Read(const Json& json, int& value) const;
  void Read(const Json& json, std::uint32_t& value) const;
  void Read(const Json& json, float& value) const;
  void Read(const Json& json, double& value) const;
  void Read(const Json& json, std::string& value) const;
  /// One number stands for every component of a vector.
  void Read(const Json& json, Vec2& value) const;
  void Read(const Json& json, Vec3& value) const;
  void Read(const Json& json, Vec4& value) const;
  void Read(const Json& json, IVec2& value) const;
  /// As three Euler angles.
  void Read(const Json& json, Quat& value) const;
  void Read(const Json& json, Rect& value) const;
  void Read(const Json& json, Color& value) const;

  template <class T>
  void Read(const Json& json, std::vector<T>& list) const {
    list.clear();
    for (const Json& item : json.Items()) {
      T value{};
      Read(item, value);
      list.push_back(std::move(value));
    }
  }

  template <class T, std::size_t Size>
  void Read(const Json& json, std::array<T, Size>& list) const {
    ExpectLength(json, Size);
    for (std::size_t i = 0; i < Size; ++i) Read(json.Items()[i], list[i]);
  }

  /// Keys are texts or enumerators. The entries are added to those of the file that this one extends.
  template <class Key, class Value>
  void Read(const Json& json, OrderedMap<Key, Value>& map) const {
    for (const Json& member : json.Members()) {
      if constexpr (std::is_enum_v<Key>) {
        Read(member, map[EnumNamed<Key>(member, member.Key())]);
      } else {
        Read(member, map[member.Key()]);
      }
    }
  }

  template <class T>
  void Read(const Json& json, std::optional<T>& value) const {
    if (json.IsNull()) return value.reset();
    Read(json, value ? *value : value.emplace());
  }

  template <class T>
  void Read(const Json& json, Ref<T>& reference) const {
    const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    reference = dynamic_cast<T*>(FindTarget(json, fits, typeid(T)));
  }

  template <class T>
  void Read(const Json& json, const T*& asset) const {
    if (json.IsNull()) {
      asset = nullptr;
      return;
    }
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      asset = dynamic_cast<const T*>(FindData(json, typeid(T)));
    } else {
      asset = T::Find(json.Text());
      if constexpr (requires { T::kBakedKind; }) {
        if (!asset) FailBaked(json, typeid(T), T::kBakedKind);
      }
    }
    if (!asset) FailAsset(json, typeid(T));
  }

  template <class... Args>
  void Read(const Json& json, Event<Args...>& event) const {
    event.calls = ReadCalls(json, event.Carried());
  }

  template <class T>
  void Read(const Json& json, T& value) const {
    if constexpr (requires { value.Load(json, *this); }) {
      value.Load(json, *this);
    } else if constexpr (std::is_enum_v<T>) {
      value = EnumNamed<T>(json, json.Text());
    } else {
      ReadRecord(json, value);
    }
  }

  /// Field by field, so that a file may change one field of a record that it inherits.
  template <class T>
  void ReadRecord(const Json& json, T& record) const {
    static_assert(Reflected<T>, "content cannot set this type (assets are held by pointer to const)");
    for (const Json& member : json.Members()) {
      bool isKnown = false;
      ForEachField(record, [&](std::string_view name, auto& field) {
        if (name != member.Key()) return;
        Read(member, field);
        isKnown = true;
      });
      if (!isKnown) FailField(member, typeid(T));
    }
  }

 private:
  template <class Enum>
  static Enum EnumNamed(const Json& place, std::string_view name) {
    if (const auto value = ParseEnum<Enum>(name)) return *value;
    std::string message = "expected one of";
    for (const auto& entry : Enumerators<Enum>()) message.append(" ").append(entry.name);
    place.Fail(message);
  }

  static void ExpectLength(const Json& json, std::size_t length);
  [[noreturn]] static void FailField(const Json& member, const std::type_info& type);
  [[noreturn]] static void FailAsset(const Json& json, const std::type_info& type);
  /// For what the build bakes, which a new file joins only with the next build.
  [[noreturn]] static void FailBaked(const Json& json, const std::type_info& type, std::string_view kind);
  static const DataAsset* FindData(const Json& json, const std::type_info& type);

  GameObject& FindObject(const Json& place, std::string_view path) const;
  Object* FindTarget(const Json& json, bool (*fits)(Object&), const std::type_info& type) const;
  std::vector<BoundCall> ReadCalls(const Json& json, const std::type_info& carried) const;
  BoundCall ReadCall(const Json& json, const std::type_info& carried) const;

  GameObject* _self = nullptr;
  GameObject* _fileRoot = nullptr;
};

}  // namespace engine
