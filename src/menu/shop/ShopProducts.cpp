#include "menu/shop/ShopProducts.h"

#include "foundation/currencies/Currency.h"

namespace menu {
namespace {

// A chest holds a little fewer coins than the packs of about its price, and experience besides. Both rise with the
// price, the coins a little faster than the gems.
constexpr ShopProduct kProducts[] = {
    {"products.coins.pack1", 12, 1500},
    {"products.coins.pack2", 48, 4000},
    {"products.coins.pack3", 120, 12000},
    {"products.coins.pack4", 240, 25000},
    {"products.coins.pack5", 490, 60000},
    {"products.chests.pack1", 12, 1000, 30, true},
    {"products.chests.pack2", 64, 6000, 150, true},
    {"products.chests.pack3", 156, 16000, 400, true},
};

}  // namespace

const ShopProduct* ShopProduct::Find(std::string_view id) {
  for (const ShopProduct& product : kProducts) {
    if (product.Id == id) return &product;
  }
  return nullptr;
}

std::vector<RewardData> ShopProduct::Contents() const {
  std::vector<RewardData> contents{{.Type = RewardType::Currency, .Id = kCoinsId, .Amount = Coins}};
  if (Experience > 0) contents.push_back({.Type = RewardType::Exp, .Amount = Experience});
  return contents;
}

}  // namespace menu
