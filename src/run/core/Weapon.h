#pragma once

#include "progress/weapons/Damage.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/GameClockListener.h"
#include "run/core/GameEvents.h"
#include "run/core/IInputDetector.h"
#include "run/core/ISoundManager.h"
#include "run/core/IStatsManager.h"
#include "run/core/Player.h"
#include "run/core/Screens.h"

namespace run {

/// Decides when a weapon attacks and runs the cooldown in between; what an attack does is up to the subclass. At most
/// one cooldown end or charge is pending at a time.
class Weapon : public GameClockListener {
 public:
  static constexpr float FRENZY_COOLDOWN_MULTIPLE = 0.33f;

  Event<> Initialized;
  Event<> AttackStarted;
  Event<> AttackEnded;
  Event<> CooldownStarted;
  Event<> CooldownEnded;

  const WeaponDataSO& Data() const { return *_dataWeapon; }
  /// False for a template whose data could not be loaded, which makes no weapon.
  bool HasData() const { return _dataWeapon != nullptr; }
  float CooldownDuration() const { return _cooldown; }
  /// A super weapon's charge so far.
  float CooldownElapsed() const { return _cooldownElapsed; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsOnCooldown() const { return _isOnCooldown; }
  float Duration() const { return _duration; }
  int AmountPerShot() const { return _amountPerShot; }
  virtual int GetAmountToShot() const { return _amountPerShot; }

  /// Does nothing during an attack.
  void ForceEndCooldown();

 protected:
  void OnStart() override;
  void OnDisable() override;
  bool ToRegisterListenerOnStart() const override { return false; }
  void OnGameTimeUpdated(float) override {}

  virtual void UpdateStats();
  /// Whether the weapon hurts enemies itself, and so needs `GetDamage`.
  virtual bool IsDealingDamage() const { return false; }
  /// Must lead to `EndAttack`, at once or later.
  virtual void PerformAttack() { EndAttack(); }

  void EndAttack();
  void PlayAttackSound();
  int GetDamage() const { return _damageData.Damage.Value; }
  IStatsManager& Stats() const { return *_statsManager; }

 private:
  void SetUpFireTrigger();
  bool CanAttack() const;
  void TryAttack();
  void StartAttack();

  void UpdateCooldown();
  void StartCooldown();
  Routine Charge();
  void EndCooldown();
  bool ToShootOnCooldownEnd() const;

  void OnWeaponStatsChanged(WeaponType type);
  void OnWeaponsDisabledChange(bool isDisabled);
  void OnFrenzyStart();
  void OnFrenzyEnd() { _isFrenzy = false; }
  void OnStageEnded();

  const WeaponDataSO* _dataWeapon = nullptr;
  std::vector<const WeaponDataSO*> _dataSubProjectiles;
  float _delayStartFire = 0;
  bool _useWeaponSound = false;
  GameSoundType _soundType = GameSoundType::None;
  bool _playSoundOnAttackStart = false;

  Injected<IStatsManager> _statsManager;
  Injected<IPlayerWeaponsManager> _weaponManager;
  Injected<ISoundManager> _soundManager;
  Injected<IInputDetector> _inputDetector;
  Injected<IRandomUpgradesScreen> _randomUpgradesScreen;
  Injected<IGameEventManager> _eventManager;

  ProjectileDamage _damageData;
  WeaponTriggerType _triggerType = WeaponTriggerType::ByScript;
  JobHandle _cooldownCoroutine;
  int _amountPerShot = 1;
  float _cooldown = 0;
  float _cooldownElapsed = 0;
  float _duration = 0;
  bool _isInitialized = false;
  bool _isAttacking = false;
  bool _isOnCooldown = false;
  bool _isFrenzy = false;
  /// Once the end screen is up, a finger on it neither charges nor fires anything.
  bool _isStageOver = false;

  REFLECT(Weapon, GameClockListener, Initialized, AttackStarted, AttackEnded, CooldownStarted, CooldownEnded,
          _dataWeapon, _dataSubProjectiles, _delayStartFire, _useWeaponSound, _soundType, _playSoundOnAttackStart,
          _statsManager, _weaponManager, _soundManager, _inputDetector, _randomUpgradesScreen, _eventManager)
};

}  // namespace run
