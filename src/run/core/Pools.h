#pragma once

#include "progress/stages/StageEnums.h"
#include "run/Run.h"

/// A pooled object is in use while it is active, and is given back by switching it (or a parent) off; it is never
/// destroyed. It comes out of its pool under the pool's own holder, placed as its template is.
namespace run {

class StackItem;

class IPoolableItem {
 public:
  virtual ~IPoolableItem() = default;
};

class IPoolableEnemy : public IPoolableItem {
 public:
  virtual Signal<IPoolableEnemy&>& DiedEvent() = 0;
  /// Begins a life under `parent`. For a stack, `value` is the number of items.
  virtual void Init(int value, int stackItemHealth, GameObject* parent, Color color) = 0;
  virtual void SetPosition(Vec3 position) = 0;
  /// Leaves without dying.
  virtual void Disable() = 0;
  virtual void ForceKill() = 0;
  /// Leaves its formation, keeping its place in the world.
  virtual void SetRootParent() = 0;
  virtual GameObject& SceneObject() const = 0;
};

class IPoolablePickable : public IPoolableItem {
 public:
  virtual void SetPosition(Vec3 position) = 0;
  /// Keeps its place in the world.
  virtual void SetParent(GameObject* parent) = 0;
  virtual GameObject& SceneObject() const = 0;
  virtual void Disable() = 0;
};

/// Keeps a dead member's place among the children of a formation.
class FillerObject final : public Component, public IPoolableItem {};

/// One pool for each template. Pools only grow.
class IObjectPoolManager {
 public:
  virtual ~IObjectPoolManager() = default;
  /// Makes the template's pool, unless it has one.
  virtual void FillObjectPool(const GameObject* original, int poolSize) = 0;
  virtual void IncreaseObjectPool(const GameObject* original, int amountToAdd) = 0;
  /// A free instance, which stays free until the caller activates it. Null only for a null template.
  virtual GameObject* GetPooledObject(const GameObject* original) = 0;
};

template <class T>
class IItemPool {
 public:
  virtual ~IItemPool() = default;
  /// Already active; null when there is no such pool.
  virtual T* GetPooledItem() = 0;
};

class IEnemyPool : public IItemPool<IPoolableEnemy> {
 public:
  using IItemPool::GetPooledItem;
  virtual IPoolableEnemy* GetPooledItem(EnemyType type) = 0;
};

class IPickablePool : public IItemPool<IPoolablePickable> {
 public:
  using IItemPool::GetPooledItem;
  virtual IPoolablePickable* GetPooledItem(PickableType type) = 0;
};

class IStackPool : public IItemPool<StackItem> {};
class IFillerPool : public IItemPool<FillerObject> {};

}  // namespace run
