#pragma once

#include "menu/Menu.h"

namespace menu {

/// Something that the shop sells for gems.
struct ShopProduct {
  /// Null for an id that is not listed.
  static const ShopProduct* Find(std::string_view id);

  bool IsCoinPack() const { return Coins > 0; }

  std::string_view Id;
  int Gems = 0;
  /// A chest has a price and, so far, nothing in it.
  int Coins = 0;
};

}  // namespace menu
