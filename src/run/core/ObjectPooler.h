#pragma once

#include "run/Run.h"

namespace run {

/// The instances of one template. It only grows.
class IObjectPooler {
 public:
  virtual ~IObjectPooler() = default;

  virtual void Init(const GameObject& pooledObject, int poolSize) = 0;
  /// Makes what is missing to the pool's size.
  virtual void FillObjectPool() = 0;
  /// The first free instance in the order of making, or a new one. Null only without a template.
  virtual GameObject* GetPooledObject() = 0;
  virtual GameObject* AddOneObjectToThePool() = 0;
};

/// The holder under which free instances wait.
class ObjectPool final : public Component {
 public:
  Ref<const GameObject> Original;
  /// Free or not, in the order of making.
  std::vector<Ref<GameObject>> PooledObjects;
};

/// Keeps a holder beside its own object. Poolers side by side share one if they have the same name and template.
class ObjectPooler : public Component {
 public:
  /// Destroys the holder, and the instances that are waiting in it.
  void DestroyObjectPool();

 protected:
  virtual std::string DetermineObjectPoolName() const = 0;
  void CreateWaitingPool(const GameObject& original);

  Ref<ObjectPool> _objectPool;

 private:
  ObjectPool* ExistingPool(std::string_view poolName, const GameObject& original) const;
};

class SimpleObjectPooler final : public ObjectPooler, public IObjectPooler {
 public:
  void Init(const GameObject& pooledObject, int poolSize) override;
  void FillObjectPool() override;
  GameObject* GetPooledObject() override;
  GameObject* AddOneObjectToThePool() override;

 private:
  std::string DetermineObjectPoolName() const override { return "[SimpleObjectPooler] " + Owner().Name(); }

  Ref<const GameObject> _pooledObject;
  int _poolSize = 20;
};

}  // namespace run
