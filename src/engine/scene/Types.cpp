/*
 * Holds the registered types, found by their content name or by their C++ type, and makes mangled
 * names readable. `Types::Add` returns the new entry so that its fields and methods can be added
 * to it. The registry has no lock and relies on being complete before lookups begin, whereas the
 * cache of readable names changes at run time and has one.
 */
#include "engine/scene/Types.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
  // The keys are views, so the text of a name must outlive the registry.
  std::unordered_map<std::string_view, TypeInfo> byName;
  // Points into `byName`, whose elements keep their addresses when the map grows.
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Registry& TheRegistry() {
  // Built at first use, so registration from static initializers works in whatever order they run.
  static Registry registry;
  return registry;
}

template <class Info>
const Info* LastNamed(const std::vector<Info>& members, std::string_view name) {
  // Searched from the back, so the member added last wins; a base's members must be added before
  // those that hide them.
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    if (member->name == name) return &*member;
  }
  return nullptr;
}

}  // namespace

void TypeInfo::Add(const FieldInfo& field) { fields.push_back(field); }
void TypeInfo::Add(const MethodInfo& method) { methods.push_back(method); }
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return LastNamed(fields, fieldName); }
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const { return LastNamed(methods, methodName); }

TypeInfo& Types::Add(const std::type_info& type, std::string_view name, bool isComponent, Object* (*create)()) {
  const auto added = TheRegistry().byName.emplace(name, TypeInfo{name, isComponent, create});
  if (!added.second) throw std::logic_error("two types are registered as " + std::string(name));
  TheRegistry().byType[type] = &added.first->second;
  return added.first->second;
}

const TypeInfo* Types::Find(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const TypeInfo* Types::Find(const std::type_info& type) {
  const auto found = TheRegistry().byType.find(type);
  return found == TheRegistry().byType.end() ? nullptr : found->second;
}

std::string ReadableTypeName(const char* mangled) {
  // Demangling is slow, and the remote records ask for the same few names whenever a screen opens.
  static std::mutex mutex;
  // Keyed by the pointer, not by its characters, so the text must stay in place, as that of a
  // `std::type_info` does.
  static std::unordered_map<const char*, std::string> known;
  const std::lock_guard lock(mutex);
  const auto [entry, isNew] = known.try_emplace(mangled);
  if (isNew) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    // "N6engine5SceneE" becomes "engine::Scene"; a name that cannot be demangled is returned as it
    // is.
    entry->second = name ? name.get() : mangled;
  }
  return entry->second;
}

}  // namespace engine
