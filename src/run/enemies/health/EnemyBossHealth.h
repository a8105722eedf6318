#pragma once

#include "run/enemies/health/EnemyNonStackHealth.h"

namespace engine {
class SpriteRenderer;
}

namespace run {

class IGameEventManager;
class ISettingsManager;

/// A boss. It cannot be aimed at until its entrance has ended. The stage's last boss stays on the field when it is dead
/// and goes on reporting hits, which fill the bonus meter.
class EnemyBossHealth final : public EnemyNonStackHealth, public IEnemyBoss {
 public:
  /// `stackItemHealth` is the health. In a looped stage the health follows the hero's damage instead, and
  /// `stackItemHealth` only says what share of the stage's boss health this boss takes.
  void Init(int value, int stackItemHealth, GameObject* parent, Color color) override;
  bool IsDamageable() const override { return !_isEntering; }
  void TakeDamage(int damage) override;

  int MaxHealth() const override { return _maxHealth; }
  int CurrentHealth() const override { return _currentHealth; }
  Vec3 GetPosition() const override { return Owner().Position(); }
  Signal<int>& DamageTaken() override { return _damageTaken; }

 private:
  void OnStart() override;
  void InitMaxHealth(int value) override;
  void OnDamageTaken(int damage) override;
  void OnDeath() override;
  void DisableOnDeath() override;
  void OnEntranceEnded() { _isEntering = false; }
  int GetScalingMaxHealth() const { return CeilToInt(_dpsManager->GetDps() * _desiredTimeToDestroy); }

  /// Takes the palette's boss colour.
  Ref<SpriteRenderer> _spriteRenderer;
  float _desiredTimeToDestroy = 10;
  Injected<IGameEventManager> _eventManager;
  Injected<IDpsManager> _dpsManager;
  Injected<ISettingsManager> _settingsManager;
  Injected<ISectionManager> _sectionManager;
  Injected<BossContainer> _bossContainer;

  Signal<int> _damageTaken;
  bool _isEntering = true;

  REFLECT(EnemyBossHealth, EnemyNonStackHealth, _spriteRenderer, _desiredTimeToDestroy, _eventManager, _dpsManager,
          _settingsManager, _sectionManager, _bossContainer)
};

}  // namespace run
