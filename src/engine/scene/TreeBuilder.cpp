/*
 * Turns parsed content into a tree of objects by recursion, and queues the fields of its
 * components for `FillFields`, which has to run after `BuildShape` while the tree and the parsed
 * files still exist. Control goes from `Apply` to a handler for each member, and back to `Apply`
 * for children and extended files. Because a base is applied before what extends it, later layers
 * find the inherited parts and change, add or remove them.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/core/ContentFiles.h"
#include "engine/scene/Loader.h"
#include "engine/scene/Types.h"

namespace engine {
namespace {

/// Calls `apply` for each member of a map, logging each fault and going on.
template <class Apply>
void ForEachMember(const Json& map, Apply apply) {
  for (const Json& member : map.Members()) {
    Loader::Checked([&] {
      // Of two members with the same key, the one that `Find` returns is applied and the other is
      // reported.
      if (map.Find(member.Key()) != &member) member.Fail("given twice");
      apply(member);
    });
  }
}

}  // namespace

std::unique_ptr<GameObject> TreeBuilder::BuildShape(std::string_view path) {
  const Json* file = ContentFiles::Find(path);
  if (!file) return nullptr;
  // The root is named after the last part of the path: "a/b" gives "b". Without a slash, `npos +
  // 1` wraps to 0 and the whole path is the name.
  std::unique_ptr<GameObject> root(new GameObject(std::string(path.substr(path.rfind('/') + 1))));
  _openFiles = {file};
  Loader::Checked([&] { Apply(*root, *file, *root); });
  return root;
}

void TreeBuilder::FillFields() {
  for (const PendingFields& pending : _pending) {
    Component* component = pending.component;
    // A later layer may have removed the component again after its fields were queued.
    if (!component) continue;
    const Loader loader(component->Owner(), *pending.fileRoot);
    // Base fields were queued first, so the values of the extending file are written last and win.
    // `enabled` was dealt with in `ApplyComponent`.
    Loader::Checked(
        [&] { loader.Fill(*component, *Types::Find(component->TypeName()), *pending.fields, {"enabled"}); });
  }
}

Component* TreeBuilder::FindComponent(const GameObject& object, std::string_view key) {
  const auto mark = key.find('#');
  // For "AudioSource#2" the count starts at 2, the first match lowers it to 1 and the second to 0,
  // which is the answer. A suffix of 0 or one that is no number starts at 0, so nothing matches.
  int remaining = mark == std::string_view::npos ? 1 : std::atoi(std::string(key.substr(mark + 1)).c_str());
  for (const auto& component : object.Components()) {
    if (component->TypeName() == key.substr(0, mark) && --remaining == 0) return component.get();
  }
  return nullptr;
}

void TreeBuilder::Apply(GameObject& object, const Json& description, GameObject& fileRoot) {
  // A plain text in place of a map is the path of a file to lay over the object.
  if (description.IsText()) return ApplyBase(object, description);
  // The base goes first wherever "extends" stands in the map. It is checked on its own, so a base
  // that fails does not keep the object's own members from being applied.
  if (const Json* base = description.Find("extends")) Loader::Checked([&] { ApplyBase(object, *base); });
  ForEachMember(description, [&](const Json& member) { ApplyMember(object, member, fileRoot); });
}

void TreeBuilder::ApplyBase(GameObject& object, const Json& path) {
  const Json* file = ContentFiles::Find(path.Text());
  if (!file) path.Fail("there is no file " + path.Text());
  // The list holds just the files being applied at this point, so a file may be used twice side by
  // side but not within itself.
  if (Contains(_openFiles, file)) path.Fail("a file cannot contain itself");
  _openFiles.push_back(file);
  // The object is the file root for what this file describes. A fault is caught here, so the file
  // is still taken off the list below.
  Loader::Checked([&] { Apply(object, *file, object); });
  _openFiles.pop_back();
}

void TreeBuilder::ApplyMember(GameObject& object, const Json& member, GameObject& fileRoot) {
  const Loader loader;
  const std::string& key = member.Key();
  if (key == "children") {
    ForEachMember(member, [&](const Json& child) { ApplyChild(object, child, fileRoot); });
  } else if (key == "position" && member.IsArray() && member.Items().size() == 2) {
    Vec2 flat;
    loader.Read(member, flat);
    // Two numbers set z to 0, even over an inherited depth: [3, 4] becomes (3, 4, 0).
    object._local.position = Vec3(flat, 0);
  } else if (key == "position") {
    loader.Read(member, object._local.position);
  } else if (key == "rotation") {
    loader.Read(member, object._local.rotation);
  } else if (key == "scale") {
    loader.Read(member, object._local.scale);
  } else if (key == "active") {
    object._isActiveSelf = member.Bool();
  } else if (key == "layer") {
    object._layer = member.Int();
    if (object._layer < 0 || object._layer > 31) member.Fail("expected a layer from 0 to 31");
  } else if (key == "sibling") {
    // A child is attached before its members are applied, so this moves it among the siblings made
    // so far.
    object.SetSiblingIndex(member.Int());
  } else if (key != "extends") {
    // A key that is no property of the object is taken for a component; `Apply` has already seen
    // to "extends".
    ApplyComponent(object, member, fileRoot);
  }
}

void TreeBuilder::ApplyComponent(GameObject& object, const Json& member, GameObject& fileRoot) {
  const std::string_view key = member.Key();
  Component* component = FindComponent(object, key);
  // Null removes an inherited component.
  if (member.IsNull()) {
    if (!component) member.Fail("there is no such component to remove");
    std::erase_if(object._components, [&](const auto& owned) { return owned.get() == component; });
    return;
  }
  if (!component) {
    const TypeInfo* type = Types::Find(key.substr(0, key.find('#')));
    if (!type || !type->isComponent) member.Fail("expected a component type or a property of the object");
    // The cast relies on the `isComponent` check above.
    component = &object.Adopt(std::unique_ptr<Component>(static_cast<Component*>(type->create())), type);
  }
  if (const Json* enabled = member.Find("enabled")) component->SetEnabled(enabled->Bool());
  _pending.push_back({component, &member, &fileRoot});
}

void TreeBuilder::ApplyChild(GameObject& object, const Json& member, GameObject& fileRoot) {
  const std::string& name = member.Key();
  GameObject* child = nullptr;
  // A name with a slash reaches down to an object that must exist already; it never creates one.
  if (name.find('/') != std::string::npos) {
    child = object.Find(name);
    if (!child) member.Fail("names no inherited object, or more than one");
  } else {
    for (GameObject* existing : object._children) {
      if (existing->_name == name) child = existing;
    }
  }
  if (member.IsNull()) {
    if (!child) member.Fail("there is no such child to remove");
    // Detached first, so that the parent does not list a child that is being destroyed.
    child->Detach();
    delete child;
    return;
  }
  if (!child) {
    child = new GameObject(name);
    child->Attach(object);
  }
  Apply(*child, member, fileRoot);
}

}  // namespace engine
