#pragma once

#include <functional>

#include "menu/core/ShopSettings.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace menu {

class Popup_ApprovedAction;

/// A way to pay is offered when it has both a text and an action.
struct PaidActionSettings {
  std::string Title;
  std::string Content;
  std::string AdsText{};
  std::string CoinsText{};
  std::string GemsText{};
  std::function<void()> OnAds{};
  std::function<void()> OnCoins{};
  std::function<void()> OnGems{};
};

/// Lets the player choose how to pay. It charges nothing itself; a price that is out of reach leads to the shop.
class Popup_PaidAction : public ScreenBaseOf<PaidActionSettings> {
 public:
  using ScreenSettings = PaidActionSettings;

  std::string AnalyticsScreenName() const override { return "popup.paid_action." + _analyticsTitle; }
  /// With no way to pay, it stays closed.
  void Show(const ScreenSettings& settings) override;

  virtual void Button_Ads();
  virtual void Button_Coins();
  virtual void Button_Gems();

 private:
  std::function<void()> OfferPrice(GameObject& button, Text& label, const std::string& price, std::function<void()> pay,
                                   ShopSettings::FocusTarget currency);

  Ref<RectTransform> _popupContent;
  Ref<Text> _title;
  Ref<Text> _content;
  Ref<GameObject> _adsButton;
  Ref<Text> _adsText;
  Ref<GameObject> _coinsButton;
  Ref<Text> _coinsText;
  Ref<GameObject> _gemsButton;
  Ref<Text> _gemsText;
  /// Found in the scene when not set.
  Ref<ShopScreen> _shop;
  Ref<Popup_ApprovedAction> _approvedAction;
  std::string _analyticsTitle;
  std::function<void()> _onAds;
  std::function<void()> _onCoins;
  std::function<void()> _onGems;
  /// A price button's face and label, as it can be paid and as it cannot: the latter still answers, with the way to
  /// the shop, but is no longer the gold of a main action.
  Color _priceFace = kWhite;
  Color _priceText = kWhite;
  Color _outOfReachFace = kWhite;
  Color _outOfReachText{1, 0, 0, 1};

  REFLECT(Popup_PaidAction, Screen, _popupContent, _title, _content, _adsButton, _adsText, _coinsButton, _coinsText,
          _gemsButton, _gemsText, _shop, _approvedAction, _priceFace, _priceText, _outOfReachFace, _outOfReachText,
          Button_Ads, Button_Coins, Button_Gems)
};

}  // namespace menu
