/*
 * Takes pickables from the pool for a spawner and later disables those still living the life it
 * recorded.
 */
#include "run/pickups/SpawnedPickables.h"

#include "run/core/GameClock.h"

namespace run {

void SpawnedPickables::Spawn(IPickablePool& pool, PickableType type, Vec3 position, GameObject& lane) {
  IPoolablePickable* pickable = pool.GetPooledItem(type);
  if (!pickable) return;
  pickable->SetPosition(position);
  pickable->SetParent(&lane);
  _spawned.push_back({pickable, pickable->SceneObject().Life()});
}

void SpawnedPickables::ClearAfter(const Object* owner, float delay) {
  if (_spawned.empty()) return;
  // The list moves into the timer, so pickables spawned during the delay belong to a new list and
  // stay.
  GameClock::InvokeByGameTimer(owner, delay, [toDisable = std::exchange(_spawned, {})] {
    for (const auto& [pickable, life] : toDisable) {
      if (pickable && pickable->SceneObject().Life() == life) pickable->Disable();
    }
  });
}

}  // namespace run
