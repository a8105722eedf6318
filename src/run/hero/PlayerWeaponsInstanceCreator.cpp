/*
 * Arms the hero once the game clock runs, either from a fixed list or by opening a screen of
 * choices, and keeps the instances by weapon type. AddWeapon is the one way into the set and
 * announces each new weapon. Section starts, jumps and the end of the stage together decide
 * whether weapons are disabled.
 */
#include "run/hero/PlayerWeaponsInstanceCreator.h"

#include "progress/stages/SectionLayoutSO.h"
#include "run/core/Weapon.h"

namespace run {

REGISTER(PlayerWeaponsInstanceCreator)

void PlayerWeaponsInstanceCreator::OnStart() {
  using Self = PlayerWeaponsInstanceCreator;
  // Both conditions matter: a clock that is not initialized or is paused would have the weapons
  // handed out too early, so the work waits for a signal instead.
  if (GameClock::IsInitialized() && !GameClock::IsPaused()) {
    GiveInitialWeapons();
  } else {
    GameClock::Started().Subscribe(this, &Self::GiveInitialWeapons);
    // A paused clock may have started already.
    GameClock::Resumed().Subscribe(this, &Self::GiveInitialWeapons);
  }
  _eventManager->RegisterListener(GameEventType::PickupSuperCharge, this, &Self::OnSuperCharge);
  _eventManager->RegisterListener(GameEventType::SectionStarted, this, &Self::OnSectionStarted);
  _eventManager->RegisterListener(GameEventType::StageEnded, this, &Self::OnStageEnded);
  _gameplayProperties->IsPlayerJumping().Subscribe(this, &Self::UpdateWeaponsDisabled);
}

void PlayerWeaponsInstanceCreator::GiveInitialWeapons() {
  // Whichever signal comes first ends both subscriptions. Otherwise each later resume would open
  // the choice again or try to add the same weapons.
  GameClock::Started().Unsubscribe(this);
  GameClock::Resumed().Unsubscribe(this);
  if (_toChooseInitialWeapon) {
    _settingsManager->SetWeaponsUnlockUpgrade();
    GameClock::InvokeByGameTimer(this, _delayShowChoose, [this] { _randomUpgradesScreen->OpenWithDelay(); });
  } else {
    for (WeaponType type : _initialWeapons) AddWeapon(type);
  }
}

void PlayerWeaponsInstanceCreator::AddWeapon(WeaponType weaponType) {
  // A second weapon of a type would fire on, untracked, once the first had taken its place in the set.
  if (IsWeaponAdded(weaponType)) return Log::Error("The hero already carries {}", EnumName(weaponType));
  const WeaponDataSO* data = _weaponDatabase->GetWeaponData(weaponType);
  if (!data) {
    return Log::Error("The hero cannot carry {}: the run's list of weapons, data/run/WeaponDataList, does not name it",
                      EnumName(weaponType));
  }
  const Weapon* original = data->WeaponPrefab() ? data->WeaponPrefab()->Get<Weapon>() : nullptr;
  if (!original) {
    return Log::Error("The hero cannot carry {}: {} has no _prefabWeapon that holds a weapon", EnumName(weaponType),
                      data->Path());
  }
  if (!original->HasData())
    return Log::Error("The hero cannot carry {}: its template has no data", EnumName(weaponType));

  // All checks come before this point, so a refused weapon leaves no instance and no entry behind.
  Weapon& weapon = Instantiate(*original, _parentWeapons.Get());
  _addedWeapons[weaponType] = &weapon;
  if (data->IsSuperWeapon()) _weaponSuper = &weapon;
  // Raised last, so that a listener can already find the weapon through GetWeapon or
  // GetSuperWeapon.
  _weaponAdded(weapon);
}

Weapon* PlayerWeaponsInstanceCreator::GetWeapon(WeaponType weaponType) const {
  const Ref<Weapon>* weapon = _addedWeapons.Find(weaponType);
  return weapon ? weapon->Get() : nullptr;
}

std::vector<Weapon*> PlayerWeaponsInstanceCreator::GetAllWeapons() const {
  std::vector<Weapon*> weapons;
  for (const auto& entry : _addedWeapons) weapons.push_back(entry.second);
  return weapons;
}

void PlayerWeaponsInstanceCreator::OnSuperCharge() {
  // A charge picked up before there is a super weapon has no effect and is not saved.
  if (_weaponSuper) _weaponSuper->ForceEndCooldown();
}

void PlayerWeaponsInstanceCreator::OnSectionStarted() {
  _currentSection = &_sectionManager->GetCurrentSectionData();
  _isAutoShootEnabled.SetValue(_currentSection->ToEnableAutoShoot());
  UpdateWeaponsDisabled();
}

// A finger on the end screen must neither charge nor fire the super weapon behind it.
void PlayerWeaponsInstanceCreator::OnStageEnded() {
  // The flag has to stay set: a landing after the end would otherwise run UpdateWeaponsDisabled
  // and enable the weapons again.
  _isStageOver = true;
  _isWeaponsDisabled.SetValue(true);
}

void PlayerWeaponsInstanceCreator::UpdateWeaponsDisabled() {
  // A jump before the first section changes nothing, as there is no section to ask yet.
  if (!_currentSection || _isStageOver) return;
  // Either reason is enough, so landing in a section that disables weapons keeps them disabled.
  _isWeaponsDisabled.SetValue(_currentSection->ToDisableWeapons() || _gameplayProperties->IsPlayerJumping().Value());
}

}  // namespace run
