#include "progress/skills/SkillTreeManager.h"

#include "foundation/publisher/Marlinth.h"
#include "progress/gamedata/GameData.h"
#include "progress/weapons/WeaponDataSO.h"

namespace progress {
REGISTER(SkillTreeManager)

SkillTreeManager* SkillTreeManager::Instance() { return Runtime::Slot<Ref<SkillTreeManager>>(); }

void SkillTreeManager::OnCreate() { Runtime::Slot<Ref<SkillTreeManager>>() = this; }
void SkillTreeManager::OnStart() {}

int SkillTreeManager::GetAddedHp() const { return BoughtTotal(SkillTreeUpgradeType::Hp); }
int SkillTreeManager::GetAddedDamage() const { return BoughtTotal(SkillTreeUpgradeType::Damage); }

int SkillTreeManager::BoughtTotal(SkillTreeUpgradeType type) const {
  const std::vector<SkillTreeUpgrade>& line = _upgrades->Upgrades();
  const int bought = std::min(GameData::SkillTreeIndex(), Count(line));
  int total = 0;
  for (int i = 0; i < bought; ++i) {
    if (line[i].Type == type) total = SaturatingAdd(total, TruncateToInt(line[i].Value));
  }
  return total;
}

bool SkillTreeManager::IsUpgradeAvailable() const {
  const int next = GameData::SkillTreeIndex();
  return next >= 0 && next < Count(_upgrades->Upgrades()) &&
         GameData::Currency_Gems()->CanAfford(GetCurrentSkillTreeUpgrade().Price);
}

const SkillTreeUpgrade& SkillTreeManager::GetCurrentSkillTreeUpgrade() const {
  return _upgrades->Upgrades().at(GameData::SkillTreeIndex());
}

}  // namespace progress
