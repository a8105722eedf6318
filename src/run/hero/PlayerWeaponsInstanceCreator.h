/*
 * Declares the hero's weapon set as a service: callers add and look up weapons, and subscribe to
 * the flags and to the signal for new ones. The set, the super weapon and the current section are
 * run state, kept out of the reflected fields.
 */
#pragma once

#include "run/core/GameEvents.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "run/core/Screens.h"
#include "run/core/Settings.h"

namespace run {

/// The weapons that the hero carries, at most one of a kind, and the two flags that they obey. Weapons are only ever
/// added.
class PlayerWeaponsInstanceCreator final : public Component, public IPlayerWeaponsManager {
 public:
  Reactive<bool>& IsWeaponsDisabled() override { return _isWeaponsDisabled; }
  Reactive<bool>& IsAutoShootEnabled() override { return _isAutoShootEnabled; }
  Signal<Weapon&>& WeaponAdded() override { return _weaponAdded; }

  void AddWeapon(WeaponType weaponType) override;
  bool IsWeaponAdded(WeaponType weaponType) const override { return _addedWeapons.Contains(weaponType); }
  // Null when the hero does not carry the type.
  Weapon* GetWeapon(WeaponType weaponType) const override;
  // Null until a super weapon is added; a later one of another type takes its place here, while
  // both stay in the set.
  Weapon* GetSuperWeapon() const override { return _weaponSuper; }
  std::vector<Weapon*> GetAllWeapons() const override;
  // The super weapon counts too. With a limit of 4 this turns true at the fourth weapon.
  bool IsReachedMaxWeapons() const override { return _addedWeapons.Count() >= _maxWeapons; }

 private:
  void OnStart() override;
  void GiveInitialWeapons();
  void OnSuperCharge();
  void OnSectionStarted();
  void OnStageEnded();
  void UpdateWeaponsDisabled();

  // Read by IsReachedMaxWeapons alone; AddWeapon does not consult it.
  int _maxWeapons = 4;
  /// The hero starts unarmed and is offered a choice of weapons.
  bool _toChooseInitialWeapon = false;
  // In game time, counted from the moment the clock is found running, and used just for the choice
  // of weapons.
  float _delayShowChoose = 1;
  std::vector<WeaponType> _initialWeapons;
  Ref<GameObject> _parentWeapons;
  Injected<ISettingsManager> _settingsManager;
  Injected<IWeaponDatabase> _weaponDatabase;
  Injected<IRandomUpgradesScreen> _randomUpgradesScreen;
  Injected<IGameEventManager> _eventManager;
  Injected<GameplayProperties> _gameplayProperties;
  Injected<ISectionManager> _sectionManager;

  Reactive<bool> _isWeaponsDisabled;
  Reactive<bool> _isAutoShootEnabled;
  Signal<Weapon&> _weaponAdded;
  OrderedMap<WeaponType, Ref<Weapon>> _addedWeapons;
  Ref<Weapon> _weaponSuper;
  // Points at the section manager's data, not a copy. Null until the first section starts.
  const SectionLayoutSO* _currentSection = nullptr;
  // Never cleared here, so one component serves one stage.
  bool _isStageOver = false;

  REFLECT(PlayerWeaponsInstanceCreator, Component, _maxWeapons, _toChooseInitialWeapon, _delayShowChoose,
          _initialWeapons, _parentWeapons, _settingsManager, _weaponDatabase, _randomUpgradesScreen, _eventManager,
          _gameplayProperties, _sectionManager)
};

}  // namespace run
