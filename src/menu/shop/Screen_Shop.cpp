/*
 * Runs the shop's sliding strip and its purchases with gems. Focus, a page button or the end of a
 * drag sets a snap target, and OnFrame glides the strip there and moves the bar's marker along
 * with it. A purchase goes through HandleBuy, which leads to the missing gems prompt, to a
 * confirmation or straight to Purchase, the one place where gems are spent.
 */
#include "menu/shop/Screen_Shop.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "foundation/helpers/BetterTimer.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/IMainMenu.h"
#include "menu/core/Popup_ApprovedAction.h"
#include "menu/core/Popup_PaidAction.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/shop/ShopProducts.h"
#include "progress/gamedata/GameData.h"

namespace menu {

REGISTER(Screen_Shop)

void Screen_Shop::Show(const ScreenSettings& settings) {
  // Sets the glide going even when the shop is already open, which is all that such a call does.
  Focus(settings.Focus);
  if (IsOpen()) return;
  // Read before RefreshBar recolours the label, or its original colour would be lost.
  if (_barNoFocusColor.a <= 0) _barNoFocusColor = _barGemText->Color();
  _gems->SetActive(_allowGems);
  _barGemText->Owner().SetActive(_allowGems);
  ScreenSettings shown = settings;
  if (!_firstTime) {
    // From the second opening on, the strip jumps to its page and the glide that Focus began is
    // cancelled.
    _scrollRect->SetNormalizedPosition(_snapTarget);
    _snapT = -1;
    if (settings.Focus == FocusTarget::Gems && !_allowGems) shown.Focus = FocusTarget::None;
  }
  RefreshBar();
  ShopScreen::Show(shown);
  if (std::exchange(_firstTime, false)) RefreshHubBadges();
}

void Screen_Shop::OnFrame() {
  if (_snapT >= 0) {
    _snapT += BetterTimer::DeltaTime();
    const bool hasArrived = _snapT >= _snapTime;
    // The last step sets the exact target, since the timer usually overshoots. Halfway through a
    // glide from 0 to 1 the position is 0.5.
    _scrollRect->SetNormalizedPosition(hasArrived ? _snapTarget : Lerp(_snapStart, _snapTarget, _snapT / _snapTime));
    if (hasArrived) _snapT = -1;
  }
  RefreshBar();
}

void Screen_Shop::RefreshBar() {
  // Position 0 is the coins page and 1 the gems page. Without a gems page the marker stays on
  // coins wherever the strip is.
  const float position = _allowGems ? _scrollRect->NormalizedPosition() : 0;
  const bool isOnCoins = position <= 0.5f;
  _barCoinsText->SetColor(isOnCoins ? _barFocusColor : _barNoFocusColor);
  _barGemText->SetColor(isOnCoins ? _barNoFocusColor : _barFocusColor);
  const float x = Lerp(_barCoins->AnchoredPosition().x, _barGem->AnchoredPosition().x, position);
  _barFocus->SetAnchoredPosition({x, _barFocus->AnchoredPosition().y});
}

void Screen_Shop::Button_Focus(FocusTarget target) {
  Click();
  Focus(target);
}

void Screen_Shop::Focus(FocusTarget target) { SnapTo(target == FocusTarget::Gems && _allowGems ? 1 : 0); }

void Screen_Shop::SnapTo(float position) {
  _snapT = 0;
  _snapStart = _scrollRect->NormalizedPosition();
  _snapTarget = position;
}

void Screen_Shop::OnScrollStop() {
  const float position = _scrollRect->NormalizedPosition();
  if (position <= 0 || position >= 1) return;
  if (!_allowGems) return SnapTo(position < 0.5f ? 0 : 1);
  // With a gems page there are three resting places: 0.05 goes to 0, 0.5 to 0.28 and 0.8 to 1.
  SnapTo(position < 0.1f ? 0 : position <= 0.7f ? 0.28f : 1);
}

void Screen_Shop::Buy(const std::string& productId) {
  Click();
  HandleBuy(productId);
}

void Screen_Shop::HandleBuy(const std::string& productId) {
  const ShopProduct* product = ShopProduct::Find(productId);
  if (!product) return;
  if (!GameData::Currency_Gems()->CanSpend(product->Gems)) return ShowMissingGems(product->Gems);
  if (product->IsChest) return Purchase(*product);
  _paidAction->Show({
      .Title = "Buy Coins",
      .Content = "Are you sure you want to buy " + TextHelpers::NumberToText(product->Coins) + " Coins?",
      .GemsText = TextHelpers::NumberToText(product->Gems),
      .OnGems = Owned(this, [this, product] { Purchase(*product); }),
  });
}

// Opened from the shop's tab, the prompt's answer opens the shop as well; while it is open, it only glides.
void Screen_Shop::ShowMissingGems(int price) {
  if (!_allowGems) return;
  _approvedAction->ShowMissingGems(price - GameData::Currency_Gems()->GetValue(),
                                   Owned(this, [this] { Show({FocusTarget::Gems}); }));
}

// The gems, the quest counter and the contents all change in this one call, so the save that follows the frame holds
// all of them or, before it, none.
void Screen_Shop::Purchase(const ShopProduct& product) {
  // Spending comes first, so a failed payment neither counts for the quest nor grants anything.
  if (!GameData::Currency_Gems()->TrySpend(product.Gems)) return;
  GameData::AddQuestValue("GemsSpent", product.Gems);
  _popupReward->Show(product.Contents());
}

}  // namespace menu
