#pragma once

#include "progress/Progress.h"

namespace progress {

/// `Firerate` has no effect; the two super kinds both give a card of every super weapon.
enum class SkillTreeUpgradeType { Hp = 5, Damage = 10, Firerate = 12, SuperDamage = 20, SuperCooldown = 22 };
REFLECT_ENUM(SkillTreeUpgradeType, Hp, Damage, Firerate, SuperDamage, SuperCooldown)

struct SkillTreeUpgrade {
  SkillTreeUpgradeType Type = SkillTreeUpgradeType::Hp;
  /// The bonus of `Hp` and `Damage`; only its whole part counts.
  float Value = 0;
  /// In gems.
  int Price = 0;

  std::string GetDisplayValue() const;

  REFLECT_RECORD(SkillTreeUpgrade, Type, Value, Price)
};

/// The skill tree: one line of upgrades, bought in order.
class SkillTreeUpgradesSO final : public DataAsset {
 public:
  const std::vector<SkillTreeUpgrade>& Upgrades() const { return _upgrades; }

  /// For a designer: the line with its prices laid out as a ladder, whose step grows with every tier.
  std::vector<SkillTreeUpgrade> CalcPrices() const;

 private:
  std::vector<SkillTreeUpgrade> _upgrades;
  int _initialPrice = 50;
  int _initialDelta = 50;
  int _increaseEvery = 3;
  int _deltaIncreament = 50;

  REFLECT(SkillTreeUpgradesSO, DataAsset, _upgrades, _initialPrice, _initialDelta, _increaseEvery, _deltaIncreament)
};

}  // namespace progress
