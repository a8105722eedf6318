#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace engine {

class Cloner;
class Container;
class Loader;

/// What the engine can do with every field of one C++ type.
struct FieldKind {
  void (*load)(void* field, const Json& json, const Loader& loader);
  void (*copy)(void* to, const void* from, const Cloner& cloner);
  /// Null unless the field takes a service.
  void (*inject)(void* field, Container& container);
};

struct FieldInfo {
  std::string_view name;
  void* (*in)(Object& object);
  const FieldKind* kind;
};

/// A method that content may call, with one argument at most.
struct MethodInfo {
  std::string_view name;
  void (*invoke)(Object& target, const void* argument);
  /// Both are null for a method without an argument.
  const std::type_info* argumentType = nullptr;
  std::shared_ptr<const void> (*loadArgument)(const Json& json, const Loader& loader) = nullptr;
};

/// A component or data asset as content sees it, with all that it inherits.
struct TypeInfo {
  std::string_view name;
  bool isComponent;
  Object* (*create)();
  std::vector<FieldInfo> fields{};
  std::vector<MethodInfo> methods{};

  void Add(const FieldInfo& field);
  void Add(const MethodInfo& method);
  /// A derived class's member hides its base's of the same name.
  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
};

/// The registered types. They are fixed before `main` begins; see `REGISTER`.
class Types {
 public:
  static TypeInfo& Add(const std::type_info& type, std::string_view name, bool isComponent, Object* (*create)());
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& type);
};

/// A `std::type_info::name` as it is written in the code, for messages and remote records.
std::string ReadableTypeName(const char* mangled);

}  // namespace engine
