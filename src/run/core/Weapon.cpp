/*
 * Runs the loop of attack, cooldown and next attack. StartAttack sets the attacking flag and,
 * after the start delay, calls PerformAttack; EndAttack clears the flag and starts the cooldown.
 * EndCooldown then fires again by itself for a timed trigger, or for a held one while there is
 * input, whereas a release trigger waits for the next TryAttack. The attacking and cooldown flags
 * keep these steps from overlapping.
 */
#include "run/core/Weapon.h"

namespace run {

void Weapon::ForceEndCooldown() {
  if (_isAttacking) return;
  _cooldownCoroutine.Cancel();
  EndCooldown();
}

void Weapon::OnStart() {
  GameClockListener::OnStart();
  _statsManager->AddNewWeaponStats(Data());
  for (const WeaponDataSO* data : _dataSubProjectiles) _statsManager->AddNewWeaponStats(*data);
  _statsManager->WeaponStatsChanged().Subscribe(this, &Weapon::OnWeaponStatsChanged);
  UpdateStats();
  _eventManager->RegisterListener(GameEventType::FrenzyStart, this, &Weapon::OnFrenzyStart);
  _eventManager->RegisterListener(GameEventType::FrenzyEnd, this, &Weapon::OnFrenzyEnd);
  _eventManager->RegisterListener(GameEventType::StageEnded, this, &Weapon::OnStageEnded);
  Initialized();

  // Both flags report at once, so a weapon whose attack takes no time opens with several.
  SetUpFireTrigger();
  _weaponManager->IsWeaponsDisabled().Subscribe(this, &Weapon::OnWeaponsDisabledChange);
  _weaponManager->IsAutoShootEnabled().Subscribe(this, &Weapon::SetUpFireTrigger);
  _isInitialized = true;
}

void Weapon::OnDisable() {
  if (_statsManager) _statsManager->WeaponStatsChanged().Unsubscribe(this);
  if (_inputDetector) _inputDetector->InputEnded().Unsubscribe(this);
  UnregisterListener();
}

void Weapon::UpdateStats() {
  if (IsDealingDamage()) _damageData = _statsManager->GetProjectileDamage(Data().WeaponType());
  UpdateCooldown();
  _amountPerShot = _statsManager->GetAmountPerShot(Data());
  _duration = _statsManager->GetDuration(Data());
}

// Runs again whenever auto-shoot reports, so the old finger subscriptions go first; otherwise a
// weapon switched to the timed trigger would still answer the finger.
void Weapon::SetUpFireTrigger() {
  _inputDetector->InputStarted().Unsubscribe(this);
  _inputDetector->InputEnded().Unsubscribe(this);
  _triggerType = _weaponManager->IsAutoShootEnabled().Value() ? WeaponTriggerType::EveryNSeconds : Data().TriggerType();
  switch (_triggerType) {
    case WeaponTriggerType::OnFingerRelease:
      // Opens with a full cooldown, so a release before it ends fires nothing.
      StartCooldown();
      _inputDetector->InputEnded().Subscribe(this, &Weapon::TryAttack);
      break;
    case WeaponTriggerType::OnFingerHold:
      // EndCooldown returns at once unless this flag is set. Setting it makes the weapon ready
      // now, and fires it if a finger is already down.
      _isOnCooldown = true;
      EndCooldown();
      _inputDetector->InputStarted().Subscribe(this, &Weapon::TryAttack);
      break;
    case WeaponTriggerType::EveryNSeconds:
      StartAttack();
      break;
    case WeaponTriggerType::ByScript:
      break;
  }
}

bool Weapon::CanAttack() const {
  if (_isStageOver || _isAttacking || _isOnCooldown || _weaponManager->IsWeaponsDisabled().Value()) return false;
  // A release that belongs to the upgrades screen must not also count as a shot.
  return _triggerType != WeaponTriggerType::OnFingerRelease || !_randomUpgradesScreen->IsOpenOrJustClosed();
}

void Weapon::TryAttack() {
  if (CanAttack()) StartAttack();
}

void Weapon::StartAttack() {
  if (_isAttacking) return;
  _isAttacking = true;
  AttackStarted();
  if (_playSoundOnAttackStart) PlayAttackSound();
  if (Data().IsSuperWeapon()) _eventManager->RaiseEvent(GameEventType::SuperWeaponAttackStarted);
  GameClock::InvokeByGameTimer(this, _delayStartFire, [this] {
    if (Owner().IsActive()) PerformAttack();
  });
}

void Weapon::EndAttack() {
  // Cleared before StartCooldown, which returns early while an attack is on.
  _isAttacking = false;
  AttackEnded();
  StartCooldown();
}

void Weapon::PlayAttackSound() {
  if (_useWeaponSound) _soundManager->PlaySound(_soundType);
}

void Weapon::UpdateCooldown() {
  // A reload of 2 s becomes 0.66 s in a frenzy. A timer already running keeps the length it was
  // started with, but Charge compares against the new value on its next frame.
  _cooldown = _statsManager->CalcReloadDuration(Data()) * (_isFrenzy ? FRENZY_COOLDOWN_MULTIPLE : 1);
}

void Weapon::StartCooldown() {
  if (_isAttacking) return;
  // An end left over from an earlier cooldown would start a second chain of attacks.
  _cooldownCoroutine.Cancel();
  UpdateCooldown();
  _isOnCooldown = true;
  if (Data().IsSuperWeapon()) {
    _cooldownElapsed = 0;
    _cooldownCoroutine = StartRoutine(this, Charge());
  } else {
    _cooldownCoroutine = GameClock::InvokeByGameTimer(this, _cooldown, [this] { EndCooldown(); });
  }
  CooldownStarted();
}

// On the engine's time, so a finger charges it under a popup too.
Routine Weapon::Charge() {
  // Time counts only on frames with input, and lifting the finger pauses the charge without
  // resetting it. With a cooldown of 3 s, holding for 1 s, letting go for 5 s and holding for 2 s
  // more completes it.
  while (_isOnCooldown) {
    if (_inputDetector->IsThereInput()) {
      _cooldownElapsed += Time::Delta();
      if (_cooldownElapsed >= _cooldown) {
        EndCooldown();
        co_return;
      }
    }
    co_await NextFrame();
  }
}

void Weapon::EndCooldown() {
  if (!_isOnCooldown || !Owner().IsActive()) return;
  _isOnCooldown = false;
  CooldownEnded();
  if (ToShootOnCooldownEnd()) StartAttack();
}

bool Weapon::ToShootOnCooldownEnd() const {
  if (_weaponManager->IsWeaponsDisabled().Value()) return false;
  return _triggerType == WeaponTriggerType::EveryNSeconds ||
         (_triggerType == WeaponTriggerType::OnFingerHold && _inputDetector->IsThereInput());
}

void Weapon::OnWeaponStatsChanged(WeaponType type) {
  if (type == Data().WeaponType()) UpdateStats();
}

void Weapon::OnWeaponsDisabledChange(bool isDisabled) {
  if (isDisabled) return;
  // A cooldown that ends while weapons are disabled fires nothing, which breaks the chain of timed
  // attacks; this starts it again without waiting for a cooldown. A held weapon goes through
  // TryAttack and so still respects one.
  if (_triggerType == WeaponTriggerType::EveryNSeconds) StartAttack();
  if (_triggerType == WeaponTriggerType::OnFingerHold && _inputDetector->IsThereInput()) TryAttack();
}

void Weapon::OnStageEnded() {
  _isStageOver = true;
  if (Data().IsSuperWeapon()) _cooldownCoroutine.Cancel();
}

void Weapon::OnFrenzyStart() {
  // Only the first start of a frenzy cuts the cooldown short. During an attack nothing is cut, but
  // the cooldown that follows is already the shorter one.
  if (!std::exchange(_isFrenzy, true)) ForceEndCooldown();
}

}  // namespace run
