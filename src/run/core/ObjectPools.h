#pragma once

#include <unordered_map>

#include "run/core/Pools.h"

namespace run {

/// The instances of one template, which wait under this component's object while they are free.
class SimpleObjectPooler final : public Component {
 public:
  void Init(const GameObject& pooledObject, int poolSize);
  /// The first free instance in the order of making, or a new one.
  GameObject& GetPooledObject();
  GameObject& AddOneObjectToThePool();

 private:
  Ref<const GameObject> _pooledObject;
  std::vector<Ref<GameObject>> _pool;
};

/// Keeps the run's pools under one object of its scene. They are told apart by template and not by name, so a shot and
/// a pickable may be called the same.
class GamePoolManager final : public Object, public IObjectPoolManager {
 public:
  explicit GamePoolManager(Container& container);

  void FillObjectPool(const GameObject* original, int poolSize) override;
  void IncreaseObjectPool(const GameObject* original, int amountToAdd) override;
  GameObject* GetPooledObject(const GameObject* original) override;

 private:
  SimpleObjectPooler& PoolOf(const GameObject& original, int sizeIfNew);

  GameObject& _sceneRoot;
  Ref<GameObject> _holder;
  std::unordered_map<const GameObject*, Ref<SimpleObjectPooler>> _objectPoolers;
};

}  // namespace run
