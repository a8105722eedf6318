#pragma once

#include <unordered_map>

#include "run/core/Pools.h"

namespace run {

class IObjectPooler;

/// One pooler for each template, made on first use in the active scene. They are told apart by template and not by
/// name, so a shot and a pickable may be called the same.
class ObjectPoolManager : public Object, public IObjectPoolManager {
 public:
  void FillObjectPool(const GameObject* original, int poolSize) final;
  void IncreaseObjectPool(const GameObject* original, int amountToAdd) final;
  GameObject* GetPooledObject(const GameObject* original) final;

 private:
  virtual GameObject& PoolerParent();
  IObjectPooler& InstantiatePoolOfType(const GameObject& original, int poolSize);
  IObjectPooler& PoolOf(const GameObject& original, int sizeIfNew);

  std::unordered_map<const GameObject*, Ref<IObjectPooler>> _objectPoolers;
};

/// Keeps the run's pools under one object of its scene, whichever scene is active, so that they end with the run.
class GamePoolManager final : public ObjectPoolManager {
 public:
  explicit GamePoolManager(Container& container) : _sceneRoot(container.Root()) {}

 private:
  GameObject& PoolerParent() override;

  GameObject& _sceneRoot;
  Ref<GameObject> _poolers;
};

}  // namespace run
