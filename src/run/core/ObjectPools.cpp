/*
 * Looks up the pooler of a template by the template's address, and makes it on first use. Filling,
 * growing and fetching all go through that one lookup, and each ignores a null template. Where new
 * poolers hang is left to a virtual method, which the run's manager overrides.
 */
#include "run/core/ObjectPools.h"

#include "engine/scene/Scenes.h"
#include "run/core/ObjectPooler.h"

namespace run {

REGISTER(FillerObject)

void ObjectPoolManager::FillObjectPool(const GameObject* original, int poolSize) {
  if (original) PoolOf(*original, poolSize);
}

void ObjectPoolManager::IncreaseObjectPool(const GameObject* original, int amountToAdd) {
  if (!original) return;
  // A template without a pool first gets one of size 1, so asking for 5 more leaves it with 6.
  IObjectPooler& pooler = PoolOf(*original, 1);
  for (int i = 0; i < amountToAdd; ++i) pooler.AddOneObjectToThePool();
}

GameObject* ObjectPoolManager::GetPooledObject(const GameObject* original) {
  return original ? PoolOf(*original, 1).GetPooledObject() : nullptr;
}

GameObject& ObjectPoolManager::PoolerParent() { return Scenes::Active().Root(); }

IObjectPooler& ObjectPoolManager::InstantiatePoolOfType(const GameObject& original, int poolSize) {
  auto& pooler = GameObject::Create(original.Name() + "_ObjectPooler", &PoolerParent()).Add<SimpleObjectPooler>();
  pooler.Init(original, poolSize);
  return pooler;
}

IObjectPooler& ObjectPoolManager::PoolOf(const GameObject& original, int sizeIfNew) {
  // Indexing inserts an empty entry for a new template, and the reference lets the next line fill
  // it in place. The size counts only then; an existing pool is not resized.
  Ref<IObjectPooler>& pooler = _objectPoolers[&original];
  if (!pooler) pooler = &InstantiatePoolOfType(original, sizeIfNew);
  return *pooler;
}

GameObject& GamePoolManager::PoolerParent() {
  if (!_poolers) _poolers = &GameObject::Create("ObjectPoolers", &_sceneRoot);
  return *_poolers;
}

}  // namespace run
