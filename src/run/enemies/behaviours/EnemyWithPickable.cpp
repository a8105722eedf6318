/*
 * Takes a pickable from the pool when enabled and carries it with its collider off. Extracting
 * turns the collider on, moves the pickable to the parent of the owner's parent and forgets it, so
 * that disabling the enemy afterwards leaves it on the field.
 */
#include "run/enemies/behaviours/EnemyWithPickable.h"

#include "engine/physics/Collider.h"

namespace run {

REGISTER(EnemyWithPickable)

void EnemyWithPickable::OnEnable() {
  IPoolablePickable* pickable = _pickablePool->GetPooledItem(_pickableType);
  if (!pickable) return;
  _pickable = &pickable->SceneObject();
  _pickable->SetParent(_pickableParent);
  _pickable->SetLocalPosition(Vec3(0));
  SwitchCollider(false);
}

// Left switched on, it would come back with this enemy's next life, beside the new one.
void EnemyWithPickable::OnDisable() {
  if (GameObject* pickable = std::exchange(_pickable, nullptr)) pickable->SetActive(false);
}

void EnemyWithPickable::ExtractPickable() {
  if (!_pickable) return;
  SwitchCollider(true);
  _pickable->SetParent(Owner().Parent()->Parent());
  // Flattens the height only: (2, 1.5, 3) becomes (2, 0, 3). It follows the change of parent
  // because the position is relative to the new one.
  _pickable->SetLocalPosition(_pickable->LocalPosition() * Vec3(1, 0, 1));
  _pickable = nullptr;
}

void EnemyWithPickable::SwitchCollider(bool isOn) {
  if (auto* collider = _pickable->Get<Collider>()) collider->SetEnabled(isOn);
}

}  // namespace run
