/*
 * Gives weapon tests a small scene whose services are partly real and partly plain structs. The
 * constructor binds Hero, Screens and Tables to the interfaces that the game resolves, so a test
 * steers the game by setting their fields and checks it by reading them back. Assets are written
 * through Write() or WriteWeapon() into the sandbox's device and loaded from there. Weapon data
 * must be in place before a weapon that names it is spawned.
 */
#pragma once

#include "progress/upgrades/GameExperienceSettings.h"
#include "progress/upgrades/UpgradesSettingsSO.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/GameEventManager.h"
#include "run/core/IExperienceManager.h"
#include "run/core/ISoundManager.h"
#include "run/core/IStatsManager.h"
#include "run/core/IUpgradeManager.h"
#include "run/core/Player.h"
#include "run/core/Screens.h"
#include "run/core/Settings.h"
#include "support/Sandbox.h"

namespace run {

/// The real clock, bus, finger, stats and upgrades, with a hero, screens and tables that the test sets by hand.
class FiringRange : public testing::Test {
 protected:
  // Records which weapon types were added but holds no weapons: after AddWeapon(), IsWeaponAdded()
  // is true while GetWeapon() still returns null.
  struct Hero final : Object, IPlayerWeaponsManager, IPlayerHealth {
    Reactive<bool>& IsWeaponsDisabled() override { return isDisabled; }
    Reactive<bool>& IsAutoShootEnabled() override { return isAutoShooting; }
    Signal<Weapon&>& WeaponAdded() override { return weaponAdded; }
    void AddWeapon(WeaponType type) override { weapons.push_back(type); }
    bool IsWeaponAdded(WeaponType type) const override { return Contains(weapons, type); }
    Weapon* GetWeapon(WeaponType) const override { return nullptr; }
    Weapon* GetSuperWeapon() const override { return nullptr; }
    std::vector<Weapon*> GetAllWeapons() const override { return {}; }
    // The fourth entry fills the hero; a type added twice counts twice.
    bool IsReachedMaxWeapons() const override { return Count(weapons) >= 4; }

    int CurrentHealth() const override { return health; }
    int CurrentMaxHealth() const override { return health; }
    Vec3 CurrentPosition() const override { return Vec3(0); }
    Signal<>& TakenDamage() override { return unheard; }
    Signal<>& Died() override { return unheard; }
    Signal<>& HealthChanged() override { return unheard; }
    void TakeDamage(int) override {}
    // Current and maximum health are one number, so this raises both: 3 and an increase of 2 give
    // 5 for each. Damage and healing leave it alone.
    void IncreaseMaxHealth(int amount) override { health += amount; }
    void RecoverHealth(float) override {}
    void AddHealthPoints(int) override {}
    void DisableDeath() override {}

    Reactive<bool> isDisabled, isAutoShooting;
    Signal<Weapon&> weaponAdded;
    // Shared by the three health events, and Hero does not raise it itself.
    Signal<> unheard;
    std::vector<WeaponType> weapons;
    int health = 3;
  };

  // Opening only counts: one delayed and one instant opening make `openings` 2, and `isOpen` stays
  // as the test set it.
  struct Screens final : Object, IRandomUpgradesScreen, IXpParticlesManager, ISoundManager {
    bool IsOpenOrJustClosed() const override { return isOpen; }
    void OpenWithDelay() override { ++openings; }
    void OpenInstantly() override { ++openings; }
    void Play(Vec3, Color, int) override {}
    void PlayWeaponSound(WeaponType) override {}
    // The one sound call that is kept; weapon sounds and loops leave no trace in `sounds`.
    void PlaySound(GameSoundType sound) override { sounds.push_back(sound); }
    void PlaySoundLoop(GameSoundType) override {}
    void StopSoundLoop(GameSoundType) override {}

    bool isOpen = false;
    int openings = 0;
    std::vector<GameSoundType> sounds;
  };

  /// Every setting is at its default.
  struct Tables final : Object, ISettingsManager, IUpgradeDatabase, IUpgradesSettingsHolder {
    const GameExperienceSettings& GetExperienceSettings() const override { return experience; }
    const UpgradesSettingsSO& GetSettings() const override { return settings; }
    const UpgradeList& GetAllExistingUpgrades() override { return upgrades; }
    const UpgradeList& GetPowerfulUpgrades() const override { return upgrades; }
    // Follows `projectiles`, which is null until a test sets it, so set it before anything
    // launches a projectile.
    const ProjectilesPrefabSO& GetProjectilesData() const override { return *projectiles; }

    bool IsCurrentLevelInLoop() const override { return false; }
    const LevelLayoutSO* GetCurrentLevelSettings() const override { return nullptr; }
    // There is no object to return a reference to, so asking for one throws instead of handing out
    // a default.
    const StageMetaData& GetCurrentLevelMetaData() override { ThrowEmptyReference(); }
    const WorldInfo& GetCurrentSelectedWorld() override { ThrowEmptyReference(); }
    const AutoBalanceSettings& GetAutoBalanceSettings() const override { ThrowEmptyReference(); }
    const ColorPaletteList* GetColorPaletteList(ColorPaletteType) const override { return nullptr; }
    void SetWeaponsUnlockUpgrade() override {}

    GameExperienceSettings experience;
    UpgradesSettingsSO settings;
    // Serves as both the full list and the powerful one, so an upgrade put here appears in both.
    UpgradeList upgrades;
    const ProjectilesPrefabSO* projectiles = nullptr;
  };

  FiringRange();

  template <class T>
  T& Service() {
    return Scenes::Active().Services().Resolve<T>();
  }
  /// Writes a data asset and loads it.
  template <class T>
  const T& Write(const std::string& path, std::string text) {
    // `path` comes without its extension, and the text must be stored before Find() looks for it.
    game.device.SetAsset(path + ".json", std::move(text));
    const T* asset = Assets::Find<T>(path);
    // Stops the test here when the asset cannot be had as a T, rather than returning a reference
    // through null.
    if (!asset) ThrowEmptyReference();
    return *asset;
  }
  /// Takes the place of the game's own asset of that kind. Call it before anything asks for stats.
  const WeaponDataSO& WriteWeapon(WeaponType type, std::string_view fields);

  Hero hero;
  Screens screens;
  Tables tables;
  GameEventManager bus;
  // Declared last, so it is destroyed first, while the hero, screens, tables and bus that its
  // scene refers to still exist. It is also ready before the constructor's body looks for the
  // finger detector.
  support::Sandbox game{R"({"GameClock": {}, "FingerInputDetector": {}})"};
};

}  // namespace run
