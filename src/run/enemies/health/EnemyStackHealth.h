#pragma once

#include "run/enemies/health/EnemyBaseHealth.h"

namespace engine {
class Collider;
}

namespace run {

class IExperienceManager;
class IGameEventManager;
class StackController;

/// The ordinary enemy: a column of chips of equal health. Each life counts as one enemy of the run.
class EnemyStackHealth final : public PoolableEnemyHealth {
 public:
  /// At the start of each life, with its colour: where content puts back what the last life changed.
  Event<engine::Color> Spawned;

  void Init(int value, int stackItemHealth, GameObject* parent, engine::Color color) override;
  /// Counts as a kill, and gives nothing else.
  void ForceKill() override;
  void Revive() override;

  int StackItemHealth() const { return _stackItemHealth; }
  engine::Color Color() const { return _color; }

 private:
  void UpdateText() override;
  void OnDamageTaken(int damage) override;
  void OnDeath() override;
  void EmitDeathParticle() override;
  void SwitchCollider(bool isOn);

  /// Rides on the column's top.
  Ref<GameObject> _topArea;
  Vec3 _topAreaOffset{0};
  Ref<StackController> _stackController;
  /// Above 0, the health of a chip whatever the formation asks for.
  int _fixedItemHealth = 0;
  bool _addXpOnDeath = true;
  bool _disableColliderOnDeath = true;
  Ref<Collider> _collider;
  Injected<IExperienceManager> _experienceManager;
  Injected<IGameEventManager> _eventManager;

  int _itemAmount = 0;
  int _stackItemHealth = 1;
  engine::Color _color;

  REFLECT(EnemyStackHealth, EnemyBaseHealth, Spawned, _topArea, _topAreaOffset, _stackController, _fixedItemHealth,
          _addXpOnDeath, _disableColliderOnDeath, _collider, _experienceManager, _eventManager)
};

}  // namespace run
