#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

/// Names for fields, methods and enumerators, so that content and saves can speak of them.

/// Last in a component or data asset: its base, then the fields that content sets or the container fills, and the
/// methods that content may call. Those of the base are inherited.
#define REFLECT(Type, Base, ...)                  \
 public:                                          \
  template <class Visitor>                        \
  static void Reflect(Visitor&& visit) {          \
    Base::Reflect(visit);                         \
    ENGINE_EACH(ENGINE_MEMBER, Type, __VA_ARGS__) \
  }

/// The same for a plain record without a base.
#define REFLECT_RECORD(Type, ...) REFLECT(Type, ::engine::NoBase, __VA_ARGS__)

/// After an enumeration, in its namespace (`Outer::Inner` for a nested one).
#define REFLECT_ENUM(Type, ...)                                                                               \
  [[maybe_unused]] inline std::span<const ::engine::Enumerator<Type>> EnumeratorsOf(Type) {                   \
    static constexpr ::engine::Enumerator<Type> kAll[] = {ENGINE_EACH(ENGINE_ENUMERATOR, Type, __VA_ARGS__)}; \
    return kAll;                                                                                              \
  }

#define ENGINE_MEMBER(Type, name) visit(#name, ::engine::Member<&Type::name>{});
#define ENGINE_ENUMERATOR(Type, name) {Type::name, #name},

// Applies a macro to each of up to about 160 arguments.
#define ENGINE_EACH(macro, Type, ...) __VA_OPT__(ENGINE_RESCAN(ENGINE_EACH_STEP(macro, Type, __VA_ARGS__)))
#define ENGINE_EACH_STEP(macro, Type, first, ...) \
  macro(Type, first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS(macro, Type, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_PARENS ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(__VA_ARGS__)))))
#define ENGINE_RESCAN2(...) ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__)))))
#define ENGINE_RESCAN1(...) ENGINE_RESCAN0(ENGINE_RESCAN0(ENGINE_RESCAN0(ENGINE_RESCAN0(ENGINE_RESCAN0(__VA_ARGS__)))))
#define ENGINE_RESCAN0(...) __VA_ARGS__

namespace engine {

template <auto Pointer>
struct Member {
  static constexpr auto kPointer = Pointer;
};

struct NoBase {
  template <class Visitor>
  static void Reflect(Visitor&&) {}
};

template <class T>
concept Reflected = requires {
  T::Reflect(0);
};

/// Calls `visit(name, field)` for each field of a record, in order.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor&& visit) {
  std::remove_const_t<Record>::Reflect([&](const char* name, auto member) { visit(name, record.*member.kPointer); });
}

template <class Enum>
struct Enumerator {
  Enum value;
  std::string_view name;
};

template <class Enum>
std::span<const Enumerator<Enum>> Enumerators() {
  return EnumeratorsOf(Enum{});
}

/// Empty for a value that has no name.
template <class Enum>
std::string_view EnumName(Enum value) {
  for (const auto& entry : Enumerators<Enum>()) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const auto& entry : Enumerators<Enum>()) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace engine
