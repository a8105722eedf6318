#pragma once

#include "progress/weapons/WeaponDataSO.h"

namespace support {

/// A weapon's cards in hand and those spent on its levels.
inline int CardsEver(progress::WeaponType type) {
  const progress::WeaponDataSO& weapon = *progress::WeaponDataSO::NaiveGetWeaponData(type);
  int cards = weapon.GetCurrentCardsAmount();
  for (int level = 0; level < weapon.GetCurrentLevel(); ++level)
    cards += weapon.UpgradeLevels()[level].CardsRequiredToLvlUp;
  return cards;
}

}  // namespace support
