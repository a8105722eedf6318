/*
 * Copies a live object tree in two passes. The first builds the new objects and components and
 * pairs each original with its twin. The second copies the reflected fields, once the twins are
 * known and references inside the tree can be redirected. The free functions attach the copy
 * switched off, have the scene's services injected, and only then set the active flag.
 */
#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Cloner.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Types.h"

namespace engine {

GameObject* Cloner::CloneShape(const GameObject& original) {
  std::unique_ptr<GameObject> copy(new GameObject(original._name));
  copy->_local = original._local;
  copy->_origin = original._origin;
  copy->_layer = original._layer;
  copy->_isActiveSelf = original._isActiveSelf;
  _twins.emplace_back(&original, copy.get());
  for (const auto& component : original._components) {
    const TypeInfo* type = component->_type;
    if (!type) throw std::logic_error(original.Path() + " has a component whose type is not registered");
    Component& twin = copy->Adopt(std::unique_ptr<Component>(static_cast<Component*>(type->create())), type);
    twin._isSwitchedOn = component->_isSwitchedOn;
    _twins.emplace_back(component.get(), &twin);
    _components.emplace_back(component.get(), &twin);
  }
  for (const GameObject* child : original._children) {
    // Children already marked for destruction are left out, so references to them find no twin and
    // keep pointing at the original.
    if (!child->_isDoomed) CloneShape(*child)->Attach(*copy);
  }
  return copy.release();
}

GameObject& Cloner::Clone(const GameObject& original, GameObject& parent) {
  GameObject& copy = *CloneShape(original);
  copy._isActiveSelf = false;
  copy.Attach(parent);
  // Twin searches by the original's address, so the pairs must be in order before the first field
  // is copied.
  std::sort(_twins.begin(), _twins.end());
  for (const auto& [from, to] : _components) {
    for (const FieldInfo& field : from->_type->fields) field.kind->copy(field.in(*to), field.in(*from), *this);
  }
  return copy;
}

Object* Cloner::Twin(Object* original) const {
  const auto found = std::lower_bound(_twins.begin(), _twins.end(), original,
                                      [](const auto& pair, const Object* key) { return pair.first < key; });
  // Null and objects outside the copied tree have no pair and come back unchanged.
  return found != _twins.end() && found->first == original ? found->second : original;
}

GameObject& InstantiateInactive(const GameObject& original, GameObject* parent) {
  if (!parent) parent = &Scenes::Active().Root();
  Scene* scene = parent->HomeScene();
  if (!scene) throw std::logic_error(parent->Path() + " is a template");
  GameObject& copy = Cloner().Clone(original, *parent);
  scene->Services().Inject(copy);
  return copy;
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
  GameObject& copy = InstantiateInactive(original, parent);
  copy.SetActive(original.IsActiveSelf());
  return copy;
}

GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
  GameObject& copy = InstantiateInactive(original, parent);
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  copy.SetActive(original.IsActiveSelf());
  return copy;
}

}  // namespace engine
