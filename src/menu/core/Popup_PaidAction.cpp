/*
 * Offers up to three ways to pay and keeps one action for each, null when that way is not on
 * offer. `Offer` sets up a button and decides whether it shows; `OfferPrice` adds the check
 * against the balance and may swap the payment for a detour to the shop. The buttons then run
 * whatever was kept, so affordability is settled when the popup is shown, not when a button is
 * pressed.
 */
#include "menu/core/Popup_PaidAction.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/Popup_ApprovedAction.h"
#include "menu/core/ScreensReferenceManager.h"
#include "progress/gamedata/GameData.h"

namespace menu {
namespace {

using Focus = ShopSettings::FocusTarget;

constexpr float kWidthForOne = 600;
constexpr float kWidthForSeveral = 960;

// A missing text drops the action and a missing action hides the button, so the result is null
// exactly when the option is hidden. `Show` counts the options by that.
std::function<void()> Offer(GameObject& button, Text& label, const std::string& text, std::function<void()> action) {
  if (text.empty()) action = nullptr;
  button.SetActive(action != nullptr);
  label.SetText(text);
  return action;
}

}  // namespace

REGISTER(Popup_PaidAction)

void Popup_PaidAction::Show(const ScreenSettings& settings) {
  _analyticsTitle = TextHelpers::ToLower(settings.Title);
  _title->SetText(settings.Title);
  _content->SetText(settings.Content);
  _onAds = Offer(*_adsButton, *_adsText, settings.AdsText, settings.OnAds);
  _onCoins = OfferPrice(*_coinsButton, *_coinsText, settings.CoinsText, settings.OnCoins, Focus::Coins);
  _onGems = OfferPrice(*_gemsButton, *_gemsText, settings.GemsText, settings.OnGems, Focus::Gems);

  const int options = (_onAds != nullptr) + (_onCoins != nullptr) + (_onGems != nullptr);
  // Leaves before the base `Show`, so the popup is neither activated nor counted as shown.
  if (options == 0) return;
  _popupContent->SetWidth(options == 1 ? kWidthForOne : kWidthForSeveral);
  ScreenBaseOf::Show(settings);
}

std::function<void()> Popup_PaidAction::OfferPrice(GameObject& button, Text& label, const std::string& price,
                                                   std::function<void()> pay, Focus currency) {
  pay = Offer(button, label, price, std::move(pay));
  if (!pay) return nullptr;
  const Currency& balance = currency == Focus::Gems ? *GameData::Currency_Gems() : *GameData::Currency_Coins();
  // A text that yields no whole number cannot be compared with the balance. It counts as
  // affordable and keeps the caller's action.
  const std::optional<int> amount = TextHelpers::WholeNumber(price);
  const bool isAffordable = !amount || balance.CanSpend(*amount);
  label.SetColor(isAffordable ? _priceText : _outOfReachText);
  if (Image* face = button.Get<Image>()) face->SetColor(isAffordable ? _priceFace : _outOfReachFace);
  if (isAffordable) return pay;

  // The smaller of the two balances counts. At a price of 100, with a value of 80 and a stored
  // value of 60, the player is told that 40 are missing.
  const int missing = *amount - std::min(balance.GetValue(), balance.GetStoredValue());
  // Takes the place of `pay`, so pressing the button never reaches the caller's action. The
  // missing amount is the one worked out at show time.
  return [this, currency, missing] {
    const auto openShop = Owned(this, [this, currency] {
      // The shop is looked up only once the player accepts. If the scene has none, accepting just
      // closes the prompt.
      if (!_shop) _shop = ScreensReferenceManager::Get<ShopScreen>();
      if (_shop) _shop->Show({currency});
    });
    if (currency == Focus::Gems) return _approvedAction->ShowMissingGems(missing, openShop);
    _approvedAction->ShowMissingCoins(missing, openShop);
  };
}

void Popup_PaidAction::Button_Ads() { CloseWith(_onAds); }
void Popup_PaidAction::Button_Coins() { CloseWith(_onCoins); }
void Popup_PaidAction::Button_Gems() { CloseWith(_onGems); }

}  // namespace menu
