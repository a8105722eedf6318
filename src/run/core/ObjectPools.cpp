#include "run/core/ObjectPools.h"

namespace run {

REGISTER(FillerObject)
REGISTER(SimpleObjectPooler)

void SimpleObjectPooler::Init(const GameObject& pooledObject, int poolSize) {
  _pooledObject = &pooledObject;
  while (Count(_pool) < poolSize) AddOneObjectToThePool();
}

GameObject& SimpleObjectPooler::GetPooledObject() {
  for (GameObject* instance : _pool) {
    if (!instance || instance->IsActive()) continue;
    // It may be free only because what it hangs under was switched off, and would stay unseen there.
    instance->SetActive(false);
    if (instance->Parent() != &Owner()) instance->SetParent(&Owner(), false);
    instance->SetLocalPose(_pooledObject->LocalPose());
    return *instance;
  }
  return AddOneObjectToThePool();
}

GameObject& SimpleObjectPooler::AddOneObjectToThePool() {
  GameObject& instance = InstantiateInactive(*_pooledObject, &Owner());
  instance.SetName(fmt::format("{}-{}", _pooledObject->Name(), _pool.size()));
  _pool.emplace_back(&instance);
  return instance;
}

GamePoolManager::GamePoolManager(Container& container) : _sceneRoot(container.Root()) {}

void GamePoolManager::FillObjectPool(const GameObject* original, int poolSize) {
  if (original) PoolOf(*original, poolSize);
}

void GamePoolManager::IncreaseObjectPool(const GameObject* original, int amountToAdd) {
  if (!original) return;
  SimpleObjectPooler& pooler = PoolOf(*original, 1);
  for (int i = 0; i < amountToAdd; ++i) pooler.AddOneObjectToThePool();
}

GameObject* GamePoolManager::GetPooledObject(const GameObject* original) {
  return original ? &PoolOf(*original, 1).GetPooledObject() : nullptr;
}

SimpleObjectPooler& GamePoolManager::PoolOf(const GameObject& original, int sizeIfNew) {
  Ref<SimpleObjectPooler>& pooler = _objectPoolers[&original];
  if (!pooler) {
    if (!_holder) _holder = &GameObject::Create("ObjectPoolers", &_sceneRoot);
    pooler = &GameObject::Create(original.Name() + "_ObjectPooler", _holder).Add<SimpleObjectPooler>();
    pooler->Init(original, sizeIfNew);
  }
  return *pooler;
}

}  // namespace run
