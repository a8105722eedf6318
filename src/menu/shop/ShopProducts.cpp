#include "menu/shop/ShopProducts.h"

namespace menu {
namespace {

constexpr ShopProduct kProducts[] = {
    {"products.coins.pack1", 12, 1500},   {"products.coins.pack2", 48, 4000},   {"products.coins.pack3", 120, 12000},
    {"products.coins.pack4", 240, 25000}, {"products.coins.pack5", 490, 60000}, {"products.chests.pack1", 12},
    {"products.chests.pack2", 64},        {"products.chests.pack3", 156},
};

}  // namespace

const ShopProduct* ShopProduct::Find(std::string_view id) {
  for (const ShopProduct& product : kProducts) {
    if (product.Id == id) return &product;
  }
  return nullptr;
}

}  // namespace menu
