#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// A reference to something that is there to be copied: a file under `templates/`, or a hidden object of the scene.
template <class T>
using Template = Ref<T>;

/// Copies an object with its children under `parent`, or to the top of the active scene. Reflected fields are copied,
/// with references into the original pointed at the copy; then come injection and, if the copy is active, its hooks.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
/// The same, placed in the world before any hook runs.
GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
/// The same, switched off whatever the original is, so that no hook runs yet.
GameObject& InstantiateInactive(const GameObject& original, GameObject* parent = nullptr);

/// Copies the component's object and returns the component's twin.
template <class T, class... Placement>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Placement... placement) {
  return *Instantiate(original.Owner(), placement...).template Get<T>();
}

}  // namespace engine
