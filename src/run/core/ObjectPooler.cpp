/*
 * Keeps the instances of one template under a holder object and hands out the first that is not
 * active. A pooler looks for a matching holder among its siblings before it creates one, so
 * several may draw on the same list. When no instance is free, the request falls through to making
 * another, which joins the list for good.
 */
#include "run/core/ObjectPooler.h"

namespace run {

REGISTER(ObjectPool)
REGISTER(SimpleObjectPooler)

void ObjectPooler::DestroyObjectPool() {
  // The reference is emptied before the holder goes, so a second call does nothing and the next
  // request sets up a holder again.
  if (ObjectPool* pool = std::exchange(_objectPool, nullptr)) pool->Owner().Destroy();
}

void ObjectPooler::CreateWaitingPool(const GameObject& original) {
  const std::string name = DetermineObjectPoolName();
  _objectPool = ExistingPool(name, original);
  if (_objectPool) return;
  _objectPool = &GameObject::Create(name, Owner().Parent()).Add<ObjectPool>();
  _objectPool->Original = &original;
}

ObjectPool* ObjectPooler::ExistingPool(std::string_view poolName, const GameObject& original) const {
  for (const GameObject* neighbour : Owner().Parent()->Children()) {
    ObjectPool* pool = neighbour->Name() == poolName ? neighbour->Get<ObjectPool>() : nullptr;
    // The name alone is not enough: poolers that are called the same may serve different
    // templates.
    if (pool && pool->Original == &original) return pool;
  }
  return nullptr;
}

void SimpleObjectPooler::Init(const GameObject& pooledObject, int poolSize) {
  _pooledObject = &pooledObject;
  _poolSize = poolSize;
  FillObjectPool();
}

void SimpleObjectPooler::FillObjectPool() {
  if (!_pooledObject) return;
  // A shared holder may already have instances. With 12 there and a size of 20, the loop adds 8.
  CreateWaitingPool(*_pooledObject);
  while (Count(_objectPool->PooledObjects) < _poolSize) AddOneObjectToThePool();
}

// Nothing is marked as taken here, so two calls without an activation between them return the same
// instance.
GameObject* SimpleObjectPooler::GetPooledObject() {
  if (!_objectPool) return AddOneObjectToThePool();
  for (GameObject* instance : _objectPool->PooledObjects) {
    if (!instance || instance->IsActive()) continue;
    // It may be free only because what it hangs under was switched off, and would stay unseen there.
    instance->SetActive(false);
    instance->SetParent(&_objectPool->Owner(), false);
    // Undoes whatever the last user did to its position, rotation or scale.
    instance->SetLocalPose(_pooledObject->LocalPose());
    return instance;
  }
  return AddOneObjectToThePool();
}

GameObject* SimpleObjectPooler::AddOneObjectToThePool() {
  if (!_pooledObject) {
    Log::Warning("{} has no object to pool defined", Owner().Name());
    return nullptr;
  }
  if (!_objectPool) CreateWaitingPool(*_pooledObject);
  GameObject& instance = InstantiateInactive(*_pooledObject, &_objectPool->Owner());
  // The number is the list's size before the instance joins it, so the first one ends in -0.
  instance.SetName(fmt::format("{}-{}", _pooledObject->Name(), _objectPool->PooledObjects.size()));
  _objectPool->PooledObjects.emplace_back(&instance);
  return &instance;
}

}  // namespace run
