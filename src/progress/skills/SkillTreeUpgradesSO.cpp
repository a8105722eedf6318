/*
 * Describes upgrades as text and lays out their prices in tiers, on a copy that leaves the asset
 * unchanged.
 */
#include "progress/skills/SkillTreeUpgradesSO.h"

namespace progress {

REGISTER(SkillTreeUpgradesSO)

std::string SkillTreeUpgrade::GetDisplayValue() const {
  return fmt::format("{}, val +{}, price {}", EnumName(Type), Value, Price);
}

std::vector<SkillTreeUpgrade> SkillTreeUpgradesSO::CalcPrices() const {
  std::vector<SkillTreeUpgrade> line = _upgrades;
  const int tierSize = std::max(_increaseEvery, 1);
  int price = _initialPrice;
  for (int i = 0; i < Count(line); ++i) {
    line[i].Price = price;
    // With the default fields, three upgrades each cost 50, 100, 200 and 350.
    if ((i + 1) % tierSize == 0) price += _initialDelta + i / tierSize * _deltaIncreament;
  }
  return line;
}

}  // namespace progress
