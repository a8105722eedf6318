/*
 * Fills in the title, icon and amount before showing the popup, then raises Opened, so its
 * listeners find the contents complete.
 */
#include "menu/shop/ShopRewardPopup.h"

#include "foundation/helpers/TextHelpers.h"

namespace menu {

REGISTER(ShopRewardPopup)

void ShopRewardPopup::ShowScreen(std::string_view title, const Sprite* sprite, int amount, bool showDescription) {
  _txtTitle->SetText(title);
  _imgIcon->SetSprite(sprite);
  _txtDecription->SetText(showDescription ? TextHelpers::NumberToText(amount) : "");
  Owner().SetActive(true);
  Opened();
}

}  // namespace menu
