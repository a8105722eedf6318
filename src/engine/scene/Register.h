/*
 * Builds the run-time type table that loading, cloning and injection work from. Register creates a
 * TypeInfo with a factory and adds an entry for each member that the class lists in Reflect. The
 * member's C++ type decides between a field, whose FieldKind holds its load, copy and inject
 * functions, and a method, wrapped so that it can be called on a plain Object. FieldCopier does
 * the copying: it takes containers and records apart until it reaches references and event
 * targets, which it redirects through the Cloner.
 */
#pragma once

#include "engine/scene/Cloner.h"
#include "engine/scene/Container.h"
#include "engine/scene/Loader.h"
#include "engine/scene/Types.h"

/// In the `.cpp` of each component or data asset that content may name. Every type that its fields (and its bases')
/// refer to must be complete here.
#define REGISTER(Type) [[maybe_unused]] static const bool kIsRegistered##Type = ::engine::Register<Type>(#Type);

namespace engine {

/// Copies a field into a new instance, pointing whatever refers into the original tree at the copy.
struct FieldCopier {
  const Cloner& cloner;

  template <class T>
  void Copy(Ref<T>& to, const Ref<T>& from) const {
    Object* twin = cloner.Twin(from.Whole());
    // Without a twin the target lies outside the copied tree, and the reference is taken over as
    // it is.
    to = twin == from.Whole() ? from : Ref<T>(dynamic_cast<T*>(twin));
  }
  template <class... Args>
  void Copy(Event<Args...>& to, const Event<Args...>& from) const {
    to.calls = from.calls;
    // Method and argument stay the same; only the target moves to the copy.
    for (BoundCall& call : to.calls) call.target = Lifeline(cloner.Twin(call.target.Get()));
  }
  // Elements of class type may hold references and are copied one by one. A list of numbers or
  // bools falls to the last overload and is assigned whole.
  template <class T>
  requires std::is_class_v<T>
  void Copy(std::vector<T>& to, const std::vector<T>& from) const {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) Copy(to[i], from[i]);
  }
  template <class T, std::size_t Size>
  void Copy(std::array<T, Size>& to, const std::array<T, Size>& from) const {
    for (std::size_t i = 0; i < Size; ++i) Copy(to[i], from[i]);
  }
  template <class Key, class Value>
  void Copy(OrderedMap<Key, Value>& to, const OrderedMap<Key, Value>& from) const {
    // The new instance may have entries from its constructor, which must not mix with the copied
    // ones.
    to.Clear();
    for (const auto& entry : from) Copy(to[entry.first], entry.second);
  }
  template <class T>
  void Copy(std::optional<T>& to, const std::optional<T>& from) const {
    from ? Copy(to.emplace(), *from) : to.reset();
  }
  template <class T>
  void Copy(T& to, const T& from) const {
    // A record is walked member by member so that a reference nested in it is redirected too; a
    // trivially copyable one is assigned whole.
    if constexpr (Reflected<T> && !std::is_trivially_copyable_v<T>) {
      T::Reflect([&](const char*, auto member) { this->Copy(to.*member.kPointer, from.*member.kPointer); });
    } else {
      to = from;
    }
  }
};

template <class T>
inline constexpr FieldKind kFieldKind{
    [](void* field, const Json& json, const Loader& loader) { loader.Read(json, *static_cast<T*>(field)); },
    [](void* to, const void* from, const Cloner& cloner) {
      FieldCopier{cloner}.Copy(*static_cast<T*>(to), *static_cast<const T*>(from));
    },
    nullptr};

// Refuses content and copies nothing, because a cloned component gets its services from its own
// injection after the fields are copied.
template <class Field>
inline constexpr FieldKind kServiceKind{
    [](void*, const Json& json, const Loader&) { json.Fail("a service is injected, not set"); },
    [](void*, const void*, const Cloner&) {},
    [](void* field, Container& container) { *static_cast<Field*>(field) = Field(container); }};
template <class T>
inline constexpr FieldKind kFieldKind<Lazy<T>> = kServiceKind<Lazy<T>>;
template <class T>
inline constexpr FieldKind kFieldKind<Injected<T>> = kServiceKind<Injected<T>>;

// The cast goes to the registered type, since the member may belong to one of its bases. The
// constraint keeps out member functions, which the pointer pattern would match as well.
template <class T, auto Pointer, class Field, class Class>
requires(!std::is_function_v<Field>) FieldInfo DescribeMember(const char* name, Field Class::*) {
  return {name, [](Object& object) -> void* { return &(static_cast<T&>(object).*Pointer); }, &kFieldKind<Field>};
}

template <class T, auto Pointer, class Result, class Class>
MethodInfo DescribeMember(const char* name, Result (Class::*)()) {
  return {name, [](Object& target, const void*) { (static_cast<T&>(target).*Pointer)(); }};
}

template <class T, auto Pointer, class Result, class Class, class Parameter>
MethodInfo DescribeMember(const char* name, Result (Class::*)(Parameter)) {
  using Value = std::remove_cvref_t<Parameter>;
  // The erased value must point to exactly a Value, the parameter without const and reference:
  // std::string for const std::string&. The stored type lets ReadCall compare it with what an
  // event carries.
  return {
      name,
      [](Object& target, const void* value) { (static_cast<T&>(target).*Pointer)(*static_cast<const Value*>(value)); },
      &typeid(Value),
      [](const Json& json, const Loader& loader) -> std::shared_ptr<const void> {
        auto value = std::make_shared<Value>();
        loader.Read(json, *value);
        return value;
      }};
}

template <class T, auto Pointer, class Result, class Class, class... Parameters>
MethodInfo DescribeMember(const char* name, Result (Class::*)(Parameters...) const) {
  // The null pointer only selects the overload for the same signature without const; the call
  // itself goes through Pointer.
  return DescribeMember<T, Pointer>(name, static_cast<Result (Class::*)(Parameters...)>(nullptr));
}

// Returns a value so that REGISTER can run it as the initializer of a static constant.
template <class T>
bool Register(std::string_view name) {
  static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<DataAsset, T>);
  TypeInfo& type = Types::Add(typeid(T), name, std::is_base_of_v<Component, T>, []() -> Object* { return new T(); });
  T::Reflect([&type]<auto Pointer>(const char* memberName, Member<Pointer>) {
    type.Add(DescribeMember<T, Pointer>(memberName, Pointer));
  });
  return true;
}

}  // namespace engine
