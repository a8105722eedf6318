#include "engine/ui/Ui.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/shop/Screen_Shop.h"
#include "menu/shop/ShopProducts.h"
#include "progress/gamedata/GameData.h"

namespace menu {

/// The shop's page in the tab bar.
class Screen_ShopTab final : public ScreenBase {};

/// Offers one product, coin pack or chest, on any page. Its price is greyed out while a press would lead nowhere.
class ProductCard final : public Component {
  void OnEnable() override {
    const ShopProduct* product = ShopProduct::Find(_productId);
    if (!product) throw std::invalid_argument(fmt::format("The shop does not sell '{}'.", _productId));
    _amount->SetText(TextHelpers::NumberToText(product->Coins));
    if (_experience) _experience->SetText(TextHelpers::NumberToText(product->Experience));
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
  /// The coins.
  Ref<Text> _amount;
  /// Only on a chest.
  Ref<Text> _experience;
  Ref<Text> _price;
  Ref<Button> _button;
  int _gems = 0;

  REFLECT(ProductCard, Component, _productId, _amount, _experience, _price, _button, Buy)
};

REGISTER(Screen_ShopTab)
REGISTER(ProductCard)

}  // namespace menu
