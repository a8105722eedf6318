#include "engine/ui/Ui.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/shop/Screen_Shop.h"
#include "menu/shop/ShopProducts.h"
#include "progress/gamedata/GameData.h"

namespace menu {

/// The shop's page in the tab bar.
class Screen_ShopTab final : public ScreenBase {};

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

REGISTER(Screen_ShopTab)
REGISTER(CoinPackCard)

}  // namespace menu
