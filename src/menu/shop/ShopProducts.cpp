#include "menu/shop/ShopProducts.h"

#include "engine/ui/Ui.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/shop/Screen_Shop.h"
#include "progress/gamedata/GameData.h"

namespace menu {
namespace {

constexpr ShopProduct kProducts[] = {
    {"products.coins.pack1", 12, 1500},
    {"products.coins.pack2", 48, 4000},
    {"products.coins.pack3", 120, 12000},
    {"products.coins.pack4", 240, 25000},
    {"products.coins.pack5", 490, 60000},
    {"products.chests.pack1", 12},
    {"products.chests.pack2", 64},
    {"products.chests.pack3", 156},
};

/// Offers one coin pack, on any page. Its price is greyed out while a press would lead nowhere.
class CoinPackCard final : public Component {
  void OnEnable() override {
    const ShopProduct* product = ShopProduct::Find(_productId);
    if (!product) throw std::invalid_argument(fmt::format("The shop does not sell '{}'.", _productId));
    _amount->SetText(TextHelpers::NumberToText(product->Coins));
    _price->SetText(TextHelpers::NumberToText(product->Gems));
    _gems = product->Gems;
    OnFrame();
  }

  void OnFrame() override {
    _button->SetInteractable(GameData::Currency_Gems()->CanSpend(_gems) ||
                             ScreensReferenceManager::GetScreenShop()->DoesAllowGems());
  }

  void Buy() { ScreensReferenceManager::GetScreenShop()->Buy(_productId); }

  std::string _productId;
  Ref<Text> _amount;
  Ref<Text> _price;
  Ref<Button> _button;
  int _gems = 0;

  REFLECT(CoinPackCard, Component, _productId, _amount, _price, _button, Buy)
};

}  // namespace

REGISTER(CoinPackCard)

const ShopProduct* ShopProduct::Find(std::string_view id) {
  for (const ShopProduct& product : kProducts) {
    if (product.Id == id) return &product;
  }
  return nullptr;
}

}  // namespace menu
