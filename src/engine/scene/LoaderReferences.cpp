// How content names objects, components and methods.

#include "engine/scene/Loader.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/Types.h"

namespace engine {
namespace {

/// What stands before and after the first `separator`; all of it counts as before if there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
  const auto at = text.find(separator);
  // The empty second part is how callers see that nothing was given after the separator.
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

/// The same, but all of it counts as after.
std::pair<std::string_view, std::string_view> SplitPrefix(std::string_view text, char separator) {
  // "Door.Open" gives "Door" and "Open"; "Open" alone gives an empty prefix and "Open".
  return text.find(separator) == std::string_view::npos ? std::pair(std::string_view(), text) : Split(text, separator);
}

Component& NamedComponent(const Json& place, const GameObject& object, std::string_view key) {
  Component* component = TreeBuilder::FindComponent(object, key);
  if (!component) place.Fail(fmt::format("{} has no {}", object.Path(), key));
  return *component;
}

const MethodInfo* MethodOf(const Component& component, std::string_view name) {
  return Types::Find(component.TypeName())->FindMethod(name);
}

// The object itself answers to these two names, whatever components it has. The entries are static
// because their addresses are returned.
const MethodInfo* ObjectMethod(std::string_view name) {
  static const MethodInfo kSetActive{
      "SetActive",
      [](Object& target, const void* on) { static_cast<GameObject&>(target).SetActive(*static_cast<const bool*>(on)); },
      &typeid(bool),
      [](const Json& json, const Loader&) -> std::shared_ptr<const void> {
        return std::make_shared<bool>(json.Bool());
      }};
  static const MethodInfo kDestroy{"Destroy",
                                   [](Object& target, const void*) { static_cast<GameObject&>(target).Destroy(); }};
  return name == kSetActive.name ? &kSetActive : name == kDestroy.name ? &kDestroy : nullptr;
}

// Finds who answers to a method name. With a prefix only the named component is asked; without one
// all components are searched, and two that share the method make the name ambiguous.
std::pair<Object*, const MethodInfo*> FindMethod(const Json& place, GameObject& object, std::string_view qualified) {
  const auto [key, name] = SplitPrefix(qualified, '.');
  std::pair<Object*, const MethodInfo*> found{&object, nullptr};
  if (!key.empty()) {
    Component& component = NamedComponent(place, object, key);
    found = {&component, MethodOf(component, name)};
  } else {
    for (const auto& component : object.Components()) {
      const MethodInfo* method = MethodOf(*component, name);
      if (method && found.second) place.Fail(fmt::format("several components have {}: write Type.{}", name, name));
      if (method) found = {component.get(), method};
    }
    // Asked last, so a component's own Destroy or SetActive takes precedence over the object's.
    if (!found.second) found.second = ObjectMethod(name);
  }
  if (!found.second) place.Fail(fmt::format("{} has no method {}", object.Path(), qualified));
  return found;
}

}  // namespace

// Resolves a path from one of several starts. A templates/ path names a whole file, an empty path
// or one beginning with a dot counts from the object being filled, and other paths count from the
// file's root, or from the top of the tree after a leading slash.
GameObject& Loader::FindObject(const Json& place, std::string_view path) const {
  if (path.starts_with("templates/")) {
    GameObject* root = Assets::FindTemplate(path);
    if (!root) place.Fail(fmt::format("there is no file {}", path));
    return *root;
  }
  if (!_self) place.Fail("expected a path under templates/");

  GameObject* object = path.empty() || path.starts_with('.') ? _self : _fileRoot;
  std::string_view rest = path;
  if (rest.starts_with('/')) {
    while (object->Parent()) object = object->Parent();
    rest.remove_prefix(1);
  }
  // For "../Lamp/Bulb" the walk goes to the parent, then to Lamp, then to Bulb. A step that leads
  // nowhere leaves null, which ends the loop and fails below.
  while (object && !rest.empty()) {
    const auto [step, after] = Split(rest, '/');
    if (step == "..") {
      object = object->Parent();
    } else if (step != "." && step != "~") {
      object = object->Find(step);
    }
    rest = after;
  }
  if (!object) place.Fail(fmt::format("\"{}\" names no object, or more than one", path));
  return *object;
}

// "Door:Hinge" asks for that component of Door. Without a key the object itself is tried first,
// then its components in order, and the first that fits the wanted type is taken.
Object* Loader::FindTarget(const Json& json, bool (*fits)(Object&), const std::type_info& type) const {
  if (json.IsNull()) return nullptr;
  const auto [path, key] = Split(json.Text(), ':');
  GameObject& object = FindObject(json, path);
  if (!key.empty()) {
    // A named component of the wrong type falls through to the failure at the end.
    if (Component& component = NamedComponent(json, object, key); fits(component)) return &component;
  } else {
    if (fits(object)) return &object;
    for (const auto& component : object.Components()) {
      if (fits(*component)) return component.get();
    }
  }
  json.Fail(fmt::format("{} has no {}", object.Path(), ReadableTypeName(type.name())));
}

std::vector<BoundCall> Loader::ReadCalls(const Json& json, const std::type_info& carried) const {
  if (json.IsText()) return {ReadCall(json, carried)};
  std::vector<BoundCall> calls;
  for (const Json& item : json.Items()) calls.push_back(ReadCall(item, carried));
  return calls;
}

// "Door:Lock.Close(3)" becomes the head "Door:Lock.Close" and the argument "3)", then the path
// "Door" and the method "Lock.Close". The bracket is split off first, so an argument may itself
// contain colons and dots. Without a colon the path is empty and means the object being filled.
BoundCall Loader::ReadCall(const Json& json, const std::type_info& carried) const {
  auto [head, argument] = Split(json.Text(), '(');
  const auto [path, qualified] = SplitPrefix(head, ':');
  const auto [target, method] = FindMethod(json, FindObject(json, path), qualified);
  BoundCall call{Lifeline(target), method->invoke, nullptr};

  if (!argument.empty() && !argument.ends_with(')')) json.Fail("expected a closing bracket");
  // "Close()" leaves only ")" here, which counts as no argument.
  if (argument.size() > 1) {
    if (!method->loadArgument) json.Fail(fmt::format("{} takes no argument", qualified));
    argument.remove_suffix(1);
    // A bare word is a text, which spares content the escaped quotes.
    const bool isBare = std::isalpha(static_cast<unsigned char>(argument[0])) && argument != "true" &&
                        argument != "false" && argument != "null";
    const std::string text = isBare ? Json(std::string(argument)).Dump() : std::string(argument);
    // Parsed under the file and line of the call, so that a fault in the argument is reported
    // there.
    call.argument = method->loadArgument(Json::Parse(text, json.File(), json.Line()), *this);
  } else if (method->argumentType && *method->argumentType != carried) {
    // With no written argument the event's own value must serve, so its type has to equal the
    // method's parameter type exactly. A method without a parameter goes with any event.
    json.Fail(fmt::format("{} needs an argument", qualified));
  }
  return call;
}

}  // namespace engine
