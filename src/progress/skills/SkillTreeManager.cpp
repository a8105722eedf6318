/*
 * Turns the saved count of bought upgrades into bonuses, and raises that count by one with each
 * purchase. The count is also the index of the next upgrade, so the totals are summed afresh from
 * the entries before it. Upgrade moves the count before it raises the signal, so listeners already
 * read the new totals.
 */
#include "progress/skills/SkillTreeManager.h"

#include "foundation/publisher/Marlinth.h"
#include "progress/gamedata/GameData.h"
#include "progress/weapons/WeaponDataSO.h"

namespace progress {
namespace {

constexpr WeaponType kSuperWeapons[] = {WeaponType::Sniper, WeaponType::BombSuper, WeaponType::DiamondSuper,
                                        WeaponType::WaveSuperGun};

void ReportUpgradeCount() {
  Marlinth::SetSessionContextParameter("nb_upgrades", std::to_string(GameData::SkillTreeIndex()));
}

}  // namespace

REGISTER(SkillTreeManager)

Ref<SkillTreeManager> SkillTreeManager::Instance() { return Runtime::Slot<Ref<SkillTreeManager>>(); }

void SkillTreeManager::OnCreate() { Runtime::Slot<Ref<SkillTreeManager>>() = this; }
void SkillTreeManager::OnStart() { ReportUpgradeCount(); }

int SkillTreeManager::GetAddedHp() const { return BoughtTotal(SkillTreeUpgradeType::Hp); }
int SkillTreeManager::GetAddedDamage() const { return BoughtTotal(SkillTreeUpgradeType::Damage); }

int SkillTreeManager::BoughtTotal(SkillTreeUpgradeType type) const {
  const std::vector<SkillTreeUpgrade>& line = _upgrades->Upgrades();
  // Capped, as the saved count may exceed a line that has become shorter; a negative count sums
  // nothing.
  const int bought = std::min(GameData::SkillTreeIndex(), Count(line));
  int total = 0;
  for (int i = 0; i < bought; ++i) {
    // Each value loses its fraction before it is added: two upgrades of 1.5 give 2, not 3.
    if (line[i].Type == type) total = SaturatingAdd(total, TruncateToInt(line[i].Value));
  }
  return total;
}

bool SkillTreeManager::IsUpgradeAvailable() const {
  const int next = GameData::SkillTreeIndex();
  // The bounds come first, since fetching the upgrade throws outside the line.
  return next >= 0 && next < Count(_upgrades->Upgrades()) &&
         GameData::Currency_Gems()->CanAfford(GetCurrentSkillTreeUpgrade().Price);
}

const SkillTreeUpgrade& SkillTreeManager::GetCurrentSkillTreeUpgrade() const {
  return _upgrades->Upgrades().at(GameData::SkillTreeIndex());
}

void SkillTreeManager::Upgrade() {
  // Throws when nothing is left, before any card is given or the index moves.
  const SkillTreeUpgradeType type = GetCurrentSkillTreeUpgrade().Type;
  if (type == SkillTreeUpgradeType::SuperDamage || type == SkillTreeUpgradeType::SuperCooldown) {
    for (const WeaponType weapon : kSuperWeapons) WeaponDataSO::AddWeaponCards(weapon, 1);
  }
  GameData::SetSkillTreeIndex(GameData::SkillTreeIndex() + 1);
  Upgraded();
  ReportUpgradeCount();
  Marlinth::TrackCustomEvent("skill_tree_upgrade", {{"index", std::to_string(GameData::SkillTreeIndex())},
                                                    {"stage_reached", std::to_string(GameData::Stage_Current())}});
}

}  // namespace progress
