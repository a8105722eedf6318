#pragma once

#include "run/core/Pools.h"

namespace run {

/// What a spawner has put on the road in this section. Each pickable is remembered for that one life, since the pool
/// may have handed it to someone else by the time it is cleared away.
class SpawnedPickables {
 public:
  /// Takes one from the pool and sets it on the lane. A type without a pool gives nothing.
  void Spawn(IPickablePool& pool, PickableType type, Vec3 position, GameObject& lane);
  /// Forgets them now, and disables after that much game time those that are still out.
  void ClearAfter(const Object* owner, float delay);

 private:
  struct Spawned {
    Ref<IPoolablePickable> pickable;
    std::uint32_t life;
  };

  std::vector<Spawned> _spawned;
};

}  // namespace run
