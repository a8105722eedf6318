/*
 * Keeps a damage estimate with one entry for each weapon type counted. A new weapon or a weapon
 * upgrade changes the entries, and the total is then rebuilt from them and shifted by one offset.
 * That offset is worked out at the first total and kept, so later gains show in full.
 */
#include "run/stage/PlayerDpsManager.h"

#include "progress/gamedata/GameData.h"
#include "progress/skills/SkillTreeManager.h"
#include "run/core/GameEvents.h"
#include "run/core/IUpgradeManager.h"
#include "run/core/Player.h"
#include "run/core/Settings.h"
#include "run/core/Weapon.h"

namespace run {
namespace {

// Base 10, skill damage 2 and additions of 3, 4 and 5 at level 2 give 10 + 2 + 3 + 4 = 19.
float DpsOf(const WeaponDataSO& weapon) {
  float dps = weapon.BaseDps();
  if (const SkillTreeManager* skills = SkillTreeManager::Instance())
    dps += static_cast<float>(skills->GetAddedDamage());
  // A level beyond the end of the list adds nothing more.
  const int levelsLeft = std::min(weapon.GetCurrentLevel(), Count(weapon.UpgradeLevels()));
  for (int level = 0; level < levelsLeft; ++level) dps += weapon.UpgradeLevels()[level].DpsAddition;
  return dps;
}

}  // namespace

REGISTER(PlayerDpsManager)

void PlayerDpsManager::OnStart() {
  _upgradeManager->UpgradeAdded().Subscribe(this, &PlayerDpsManager::OnUpgradeAdded);
  _eventManager->RegisterListener(GameEventType::PlayerSpawned, this, &PlayerDpsManager::OnPlayerSpawned);
}

void PlayerDpsManager::OnPlayerSpawned() {
  _playerWeapons->WeaponAdded().Subscribe(this, [this](Weapon& weapon) {
    CountWeapon(weapon.Data().WeaponType());
    UpdateTotal();
  });
  // A basic weapon added before the subscription above did not reach it, so it is counted here.
  if (!_playerWeapons->IsWeaponAdded(WeaponType::Basic)) return;
  CountWeapon(WeaponType::Basic);
  UpdateTotal();
}

void PlayerDpsManager::OnUpgradeAdded(const RandomUpgradeSO* upgrade) {
  if (!upgrade->IsWeaponUpgrade()) return;
  CountWeapon(upgrade->RelatedSkill());
  // The entry itself is multiplied, so upgrades of one weapon compound.
  if (float* dps = _weaponsDps.Find(upgrade->RelatedSkill())) *dps *= upgrade->DpsMultiple();
  UpdateTotal();
}

void PlayerDpsManager::CountWeapon(WeaponType type) {
  // Recomputing an entry would drop the multipliers it has gathered.
  if (_weaponsDps.Contains(type)) return;
  if (const WeaponDataSO* weapon = _weaponDatabase->GetWeaponData(type)) {
    _weaponsDps[type] = DpsOf(*weapon);
  } else {
    Log::Info("Can't found {} weaponData", EnumName(type));
  }
}

void PlayerDpsManager::UpdateTotal() {
  _totalDps = 0;
  for (const auto& weapon : _weaponsDps) _totalDps += weapon.second;
  if (!_initialDpsMaxDelta) UpdateInitialDps();
  AddInitialDelta();
}

void PlayerDpsManager::UpdateInitialDps() {
  const bool isLooped = _settingsManager->IsCurrentLevelInLoop();
  const auto index = static_cast<float>(GameData::Stage_Selected());
  const StageMetaData& stage = _settingsManager->GetCurrentLevelMetaData();
  const float minDps = isLooped ? _additionDpsMin + index : stage.MinDps;
  const float maxDps = isLooped ? _additionDpsMax + index : stage.MaxDps;
  // A first total of 8 in a window of 10 to 15 fixes the offset at 2, and a later sum of 20 then
  // reads 22.
  _initialDpsMaxDelta = Clamp(_totalDps, minDps, maxDps) - _totalDps;
}

}  // namespace run
