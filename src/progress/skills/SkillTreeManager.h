#pragma once

#include "progress/skills/SkillTreeUpgradesSO.h"

namespace progress {

/// The bonuses that the skill tree gives every run. Only the number of upgrades bought is saved; the bonuses follow
/// from it. It lives in the manager scene, since both the menu and the run read it.
class SkillTreeManager final : public Component {
 public:
  /// Empty when there is none, which counts as no bonus; following it then throws, which ends only the hook that tried.
  static Ref<SkillTreeManager> Instance();

  Signal<> Upgraded;

  int GetAddedHp() const;
  int GetAddedDamage() const;
  const SkillTreeUpgradesSO* GetUpgrades() const { return _upgrades; }

  /// Whether an upgrade remains and the gems shown can pay for it.
  bool IsUpgradeAvailable() const;
  /// The next upgrade. Throws when all are bought.
  const SkillTreeUpgrade& GetCurrentSkillTreeUpgrade() const;
  /// Applies the next upgrade. The caller has already taken the gems.
  void Upgrade();

 private:
  void OnCreate() override;
  void OnStart() override;
  int BoughtTotal(SkillTreeUpgradeType type) const;

  const SkillTreeUpgradesSO* _upgrades = nullptr;

  REFLECT(SkillTreeManager, Component, _upgrades)
};

}  // namespace progress
