#pragma once

#include <vector>

#include "menu/Menu.h"
#include "progress/rewards/RewardData.h"

namespace menu {

/// Something that the shop sells for gems: a pack of coins, bought on confirmation, or a chest, bought at a press.
struct ShopProduct {
  /// Null for an id that is not listed.
  static const ShopProduct* Find(std::string_view id);

  /// What a purchase grants, in the order that the reward popup shows it.
  std::vector<RewardData> Contents() const;

  std::string_view Id;
  int Gems = 0;
  int Coins = 0;
  /// Account experience; only chests hold any.
  int Experience = 0;
  bool IsChest = false;
};

}  // namespace menu
