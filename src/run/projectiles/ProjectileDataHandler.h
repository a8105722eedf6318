#pragma once

#include "progress/weapons/Damage.h"
#include "run/core/IStatsManager.h"
#include "run/projectiles/Projectile.h"

namespace run {

/// The state of one flight, which a projectile's behaviours share.
class IProjectileDataHandler {
 public:
  virtual ~IProjectileDataHandler() = default;

  virtual bool IsInitialized() const = 0;
  virtual bool IsDisabled() const = 0;
  virtual progress::WeaponType WeaponType() const = 0;
  virtual Vec3 MovementVector() const = 0;
  /// Distance per tick.
  virtual float Speed() const = 0;
  /// Of one hit, with the multiplier.
  virtual int Damage() const = 0;
  virtual float DamageMultiplier() const = 0;
  virtual const ProjectileSpawnData& SpawnData() const = 0;
  virtual const ProjectileDamage& DamageData() const = 0;

  virtual Signal<>& Enabled() = 0;
  virtual Signal<>& Initialized() = 0;
  virtual Signal<float>& BehaviourUpdated() = 0;
  virtual Signal<float>& BehaviourLateUpdated() = 0;
  virtual Signal<>& Disabled() = 0;

  virtual void SetMovementVector(Vec3 movementVector) = 0;
  virtual void SetSpeed(float speed) = 0;
  virtual void SetDamageMultiplier(float multiplier) = 0;
};

/// The heart of a shot. Each activation is a new flight, with the weapon's numbers as they are at that moment; its
/// behaviours run in the order in which the template lists them.
class ProjectileDataHandler final : public Component, public IProjectile, public IProjectileDataHandler {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  bool IsDisabled() const override { return _isDisabled; }
  progress::WeaponType WeaponType() const override { return _weaponType; }
  Vec3 MovementVector() const override { return _movementVector; }
  float Speed() const override { return _speed; }
  int Damage() const override { return _currentDamage; }
  float DamageMultiplier() const override { return _damageMultiplier; }
  const ProjectileSpawnData& SpawnData() const override { return _spawnData; }
  const ProjectileDamage& DamageData() const override { return _damageData; }

  Signal<>& Enabled() override { return _enabled; }
  Signal<>& Initialized() override { return _initialized; }
  Signal<float>& BehaviourUpdated() override { return _behaviourUpdated; }
  Signal<float>& BehaviourLateUpdated() override { return _behaviourLateUpdated; }
  Signal<>& Disabled() override { return _disabled; }

  void SetMovementVector(Vec3 movementVector) override { _movementVector = movementVector; }
  void SetSpeed(float speed) override { _speed = speed; }
  void SetDamageMultiplier(float multiplier) override;

  void UpdateBehaviour(float currentTime) override;
  void RequestDisable() override { End(_delayDisable); }
  void RequestDisableImmediatly() override { End(0); }
  void ApplyDisable() override { Owner().SetActive(false); }

 private:
  void OnEnable() override;
  void Init();
  void End(float delay);
  void StartDisable();

  progress::WeaponType _weaponType = progress::WeaponType::None;
  /// Game seconds for which it lingers after its end, so that a line or trail can be seen.
  float _delayDisable = 0;
  Injected<IStatsManager> _statsManager;

  ProjectileSpawnData _spawnData;
  ProjectileDamage _damageData;
  int _projectileIndex = 0;
  bool _isInitialized = false;
  bool _isDisabled = false;
  Vec3 _movementVector{0};
  float _speed = 0;
  float _damageMultiplier = 1;
  int _currentDamage = 0;
  Signal<> _enabled, _initialized;
  Signal<float> _behaviourUpdated, _behaviourLateUpdated;
  Event<> _disabled;

  REFLECT(ProjectileDataHandler, Component, _weaponType, _delayDisable, _statsManager, _disabled)
};

}  // namespace run
