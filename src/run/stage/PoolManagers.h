/*
 * Pools in two layers. A template pool serves the instances of one template and hands out a
 * component of each, while the pools by kind hold no objects themselves and pass a request on to
 * the template pool of that kind.
 */
#pragma once

#include "run/core/Pools.h"
#include "run/effects/StackItem.h"

namespace run {

/// The pool of one template, filled when it starts.
class TemplatePoolManager : public Component {
 protected:
  /// Null without a template, or if that has no `T`.
  template <class T>
  T* Take() {
    GameObject* instance = _poolManager->GetPooledObject(_prefab);
    T* item = instance ? instance->Get<T>() : nullptr;
    // An instance without the wanted component is not switched on. With _autoEnable off, switching
    // on is left to the caller.
    if (item && _autoEnable) instance->SetActive(true);
    return item;
  }

 private:
  void OnStart() override { _poolManager->FillObjectPool(_prefab, _initialPoolSize); }

  Template<GameObject> _prefab;
  int _initialPoolSize = 20;
  bool _autoEnable = true;
  Injected<IObjectPoolManager> _poolManager;

  REFLECT(TemplatePoolManager, Component, _prefab, _initialPoolSize, _autoEnable, _poolManager)
};

// Joins the shared pooling to the interface that callers use. Pool must declare a virtual
// GetPooledItem() whose return type T* can override, or this does not compile.
template <class T, class Pool = IItemPool<T>>
class GameobjectPoolManager : public TemplatePoolManager, public Pool {
 public:
  T* GetPooledItem() override { return Take<T>(); }
};

class EnemyPoolManager final : public GameobjectPoolManager<IPoolableEnemy> {};
class PickablePoolManager final : public GameobjectPoolManager<IPoolablePickable> {};
class FillerPoolManager final : public GameobjectPoolManager<FillerObject, IFillerPool> {};
class StackPoolManager final : public GameobjectPoolManager<StackItem, IStackPool> {};

class EnemiesPoolManager final : public Component, public IEnemyPool {
 public:
  // A request that names no kind means Basic, and is null as well if Basic has no pool.
  IPoolableEnemy* GetPooledItem() override { return GetPooledItem(EnemyType::Basic); }
  IPoolableEnemy* GetPooledItem(EnemyType type) override;

 private:
  OrderedMap<EnemyType, Ref<EnemyPoolManager>> _pools;

  REFLECT(EnemiesPoolManager, Component, _pools)
};

class PickablesPoolManager final : public Component, public IPickablePool {
 public:
  /// No kind is the usual one.
  IPoolablePickable* GetPooledItem() override { return nullptr; }
  IPoolablePickable* GetPooledItem(PickableType type) override;

 private:
  OrderedMap<PickableType, Ref<PickablePoolManager>> _pools;

  REFLECT(PickablesPoolManager, Component, _pools)
};

}  // namespace run
