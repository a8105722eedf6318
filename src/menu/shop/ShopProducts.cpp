#include "menu/shop/ShopProducts.h"

namespace menu {
namespace {

/// Gems come faster than coins, so a pack is worth a few runs' coins at the stage whose milestones first pay for it.
constexpr ShopProduct kProducts[] = {
    {"products.coins.pack1", 12, 40},   {"products.coins.pack2", 48, 165},   {"products.coins.pack3", 120, 420},
    {"products.coins.pack4", 240, 850}, {"products.coins.pack5", 490, 1800}, {"products.chests.pack1", 12},
    {"products.chests.pack2", 64},      {"products.chests.pack3", 156},
};

}  // namespace

const ShopProduct* ShopProduct::Find(std::string_view id) {
  for (const ShopProduct& product : kProducts) {
    if (product.Id == id) return &product;
  }
  return nullptr;
}

}  // namespace menu
