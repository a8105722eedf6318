#pragma once

#include "menu/core/ShopSettings.h"

namespace engine {
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

namespace menu {

class Popup_ApprovedAction;
class Popup_PaidAction;
class Popup_Reward;
struct ShopProduct;

/// Turns gems into coins and chests. It is a strip with a page of coins and, where the scene allows it, a page on
/// gems, to which a price out of reach leads.
class Screen_Shop : public ShopScreen {
 public:
  using ScreenSettings = ShopSettings;
  using FocusTarget = ShopSettings::FocusTarget;

  std::string AnalyticsScreenName() const override { return "screen.shop"; }
  /// While it is open, this only glides to the page.
  void Show(const ScreenSettings& settings) override;
  bool DoesAllowGems() const { return _allowGems; }

  /// Works while the shop is closed too. An unknown product does nothing.
  virtual void HandleBuy(const std::string& productId);
  void Buy(const std::string& productId);
  void Button_Focus(FocusTarget target);
  void OnScrollStart() { _snapT = -1; }
  void OnScrollStop();

 private:
  void OnFrame() override;
  void Focus(FocusTarget target);
  void SnapTo(float position);
  void RefreshBar();
  void ShowMissingGems(int price);
  void Purchase(const ShopProduct& product);

  bool _allowGems = false;
  Ref<GameObject> _gems;
  Ref<RectTransform> _barFocus;
  Ref<RectTransform> _barCoins;
  Ref<RectTransform> _barGem;
  Ref<Text> _barCoinsText;
  Ref<Text> _barGemText;
  Color _barFocusColor;
  /// While it is clear, the colour that the gem label was given.
  Color _barNoFocusColor{0, 0, 0, 0};
  Ref<ScrollView> _scrollRect;
  float _snapTime = 0.3f;
  Ref<Popup_Reward> _popupReward;
  Ref<Popup_PaidAction> _paidAction;
  Ref<Popup_ApprovedAction> _approvedAction;

  /// Negative while no snap runs.
  float _snapT = 0;
  float _snapStart = 0;
  float _snapTarget = 0;
  bool _firstTime = true;

  REFLECT(Screen_Shop, Screen, _allowGems, _gems, _barFocus, _barCoins, _barGem, _barCoinsText, _barGemText,
          _barFocusColor, _barNoFocusColor, _scrollRect, _snapTime, _popupReward, _paidAction, _approvedAction, Buy,
          Button_Focus, OnScrollStart, OnScrollStop)
};

}  // namespace menu
