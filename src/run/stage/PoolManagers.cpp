/*
 * Passes each request on to the pool mapped to its kind, and answers null where none is mapped.
 */
#include "run/stage/PoolManagers.h"

namespace run {

REGISTER(EnemyPoolManager)
REGISTER(PickablePoolManager)
REGISTER(FillerPoolManager)
REGISTER(StackPoolManager)
REGISTER(EnemiesPoolManager)
REGISTER(PickablesPoolManager)

IPoolableEnemy* EnemiesPoolManager::GetPooledItem(EnemyType type) {
  const auto* pool = _pools.Find(type);
  return pool ? (*pool)->GetPooledItem() : nullptr;
}

IPoolablePickable* PickablesPoolManager::GetPooledItem(PickableType type) {
  const auto* pool = _pools.Find(type);
  // None gets null even if a pool is mapped to it.
  return pool && type != PickableType::None ? (*pool)->GetPooledItem() : nullptr;
}

}  // namespace run
