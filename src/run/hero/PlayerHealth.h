#pragma once

#include "engine/graphics/WorldText.h"
#include "run/core/GameEvents.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"

namespace run {

/// The hero's hearts. Health may pass the maximum; it is below 0 only while the listeners of a fatal hit run. A dead
/// hero takes no hits until it is given health, so each death is announced once.
class PlayerHealth final : public Component, public IPlayerHealth {
 public:
  int CurrentHealth() const override { return _currentHealth; }
  int CurrentMaxHealth() const override { return _currentMaxHealth; }
  Vec3 CurrentPosition() const override { return Owner().Position(); }
  Signal<>& TakenDamage() override { return _takenDamage; }
  Signal<>& Died() override { return _died; }
  Signal<>& HealthChanged() override { return _healthChanged; }

  void TakeDamage(int damage) override;
  void IncreaseMaxHealth(int amount) override;
  void RecoverHealth(float percent) override;
  void AddHealthPoints(int amount) override;
  void DisableDeath() override { _isDeathDisabled = true; }

  /// Back to the initial health and the skill tree's bonus; the current health stays.
  void UpdateMaxHealth();
  bool IsInvulnerable() const;

 private:
  void OnStart() override;
  void OnStarRushStart();
  void OnStarRushEnd();
  void OnSectionStarted();
  void SetHealth(int health);
  void ReportHit() const;
  void Die();
  void RefreshLabel();

  /// Also what a revive gives back.
  int _initialHealth = 3;
  float _invulnerabilityTime = 1;
  float _delayDisableInvulnerabilityAfterStarRush = 1;
  Ref<WorldText> _txtHealth;
  Injected<IGameEventManager> _eventManager;
  Injected<GameplayProperties> _gameplayProperties;
  Injected<ISectionManager> _sectionManager;

  Signal<> _takenDamage;
  Signal<> _died;
  Signal<> _healthChanged;
  int _currentHealth = 0;
  int _currentMaxHealth = 0;
  float _lastHitTime = 0;
  bool _isDeathDisabled = false;
  bool _isInvulnerableByEffect = false;
  bool _isInvulnerableBySection = false;
  JobHandle _endOfEffect;

  REFLECT(PlayerHealth, Component, _initialHealth, _invulnerabilityTime, _delayDisableInvulnerabilityAfterStarRush,
          _txtHealth, _eventManager, _gameplayProperties, _sectionManager)
};

}  // namespace run
