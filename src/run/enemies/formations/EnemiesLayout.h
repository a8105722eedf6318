#pragma once

#include "run/core/Formation.h"
#include "run/core/Pools.h"

namespace run {

/// A group on a lane. It takes its members from the pool, follows their deaths and retires as a whole, after which it
/// has no members: they may be another formation's by then. An instance is used once.
class EnemiesLayout : public Component, public IEnemiesLayout {
 public:
  /// The members hang under it: the moment for an organizer.
  Event<> Initialized;

  void Init(const std::vector<EnemySpawnData>& members, int stackItemHealth, const ColorPalette& palette,
            float disableAdditionalDistance, bool disableByDuration, float maxActiveDuration) override;
  void StartDisable() final;
  void OnReachedEnd() { StartDisable(); }
  /// Follows one more member, which has begun its life already.
  void OnChildSpawned(IPoolableEnemy& child);

  Signal<IEnemiesLayout&>& Disabled() final { return _disabled; }
  bool IsLayoutEnabled() const final { return _isLayoutEnabled; }
  bool DisableByDuration() const final { return _disableByDuration; }
  bool IsReachedMaxDuration() const final;
  float DisableAdditionalDistance() const final { return _disableAdditionalDistance; }
  int MemberCount() const { return static_cast<int>(_childs.size()); }
  GameObject& GetEnemyParent() const { return _overrideParent ? *_overrideParent : Owner(); }

 protected:
  /// Starts the time and the distance after which it retires.
  void Begin(float disableAdditionalDistance, bool disableByDuration, float maxActiveDuration);
  virtual void SpawnChilds(const std::vector<EnemySpawnData>& members, int stackItemHealth,
                           const std::vector<Color>& colors);
  virtual void SpawnChild(const EnemySpawnData& data, int stackItemHealth, Color color);
  virtual bool AreAllChildsDead() const { return _childs.empty(); }
  virtual void HandleAllChildsDead() { StartDisable(); }
  virtual void ApplyDisable() { Owner().SetActive(false); }

  /// Last to first. The formation hears of none of these deaths.
  void ForceKillAllChilds();

 private:
  void DisableAllChilds();
  /// Stops following the living members, and returns them.
  std::vector<Ref<IPoolableEnemy>> ReleaseChilds();
  void OnChildDeath(IPoolableEnemy& child);
  void ReplaceDeadChildWithFiller(const IPoolableEnemy& child);

  /// For shapes that are laid out again and again by sibling order.
  bool _toReplaceDeadChildsWithFiller = false;
  bool _moveDeadChildsToRoot = true;
  Ref<GameObject> _overrideParent;
  bool _overrideEnemyType = false;
  EnemyType _enemyType = EnemyType::Basic;
  Injected<IEnemyPool> _enemyPool;
  Injected<IFillerPool> _fillerPool;

  Signal<IEnemiesLayout&> _disabled;
  std::vector<Ref<IPoolableEnemy>> _childs;
  bool _isLayoutEnabled = false;
  bool _disableByDuration = false;
  float _maxActiveDuration = 0;
  float _disableAdditionalDistance = 0;
  float _startTime = 0;

  REFLECT(EnemiesLayout, Component, Initialized, _toReplaceDeadChildsWithFiller, _moveDeadChildsToRoot, _overrideParent,
          _overrideEnemyType, _enemyType, _enemyPool, _fillerPool, StartDisable, OnReachedEnd)
};

/// A formation without members: its template holds all there is.
class InteractableLayout final : public EnemiesLayout {
 public:
  void Init(const std::vector<EnemySpawnData>&, int, const ColorPalette&, float disableAdditionalDistance,
            bool disableByDuration, float maxActiveDuration) override {
    Begin(disableAdditionalDistance, disableByDuration, maxActiveDuration);
  }
};

/// A coin in the place of each member. Nothing follows the coins; they go when the formation does.
class PickablesLayout final : public EnemiesLayout {
  void SpawnChild(const EnemySpawnData& data, int stackItemHealth, Color color) override;

  Injected<IPickablePool> _pickablePool;

  REFLECT(PickablesLayout, EnemiesLayout, _pickablePool)
};

}  // namespace run
