#pragma once

#include "menu/core/ShopSettings.h"

namespace engine {
class Layout;
}

namespace foundation {
class Currency;
}

namespace menu {

/// The coin and gem balances, above every screen and popup. They make way for a page's back button, an icon pulses
/// when its balance changes, and a press on either leads to the coin shop.
class Model_StatusBar final : public ScreenBase {
 public:
  void Show() override;

  GameObject* GetCoinsIconTransform() const { return _coinsIconTransform; }
  GameObject* GetGemsIconTransform() const { return _gemsIconTransform; }

  void Button_AddCoins();
  void Button_AddGems();
  void GoTo_AddGems() { GoToShop(ShopSettings::FocusTarget::Gems); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void PulseOnChange(Currency& currency, float& time);
  void StepPulse(GameObject& icon, float& time) const;
  void Arrange(bool isShown, bool isRightAligned);
  void GoToShop(ShopSettings::FocusTarget focus);

  Ref<Layout> _layoutGroup;
  Ref<GameObject> _coinsIconTransform;
  Ref<GameObject> _gemsIconTransform;
  Ref<GameObject> _coinsParent;
  Ref<GameObject> _gemsParent;
  Ref<ShopScreen> _screenShop;
  /// The screens directly under these are hidden before the shop opens.
  std::vector<Ref<GameObject>> _layersToHide;
  /// While one of these is open the balances stand on the right; otherwise the next list hides them.
  std::vector<Ref<Screen>> _screensAligningRight;
  std::vector<Ref<Screen>> _screensHidingBalances;
  /// While one of these is open the shop buttons do nothing.
  std::vector<Ref<Screen>> _screensBlockingShop;
  float _pulseTime = 0.1f;
  float _pulseFactor = 1.3f;

  /// Seconds into the pulse; negative for none.
  float _coinsPulseT = -1;
  float _gemsPulseT = -1;

  REFLECT(Model_StatusBar, ScreenBase, _layoutGroup, _coinsIconTransform, _gemsIconTransform, _coinsParent, _gemsParent,
          _screenShop, _layersToHide, _screensAligningRight, _screensHidingBalances, _screensBlockingShop, _pulseTime,
          _pulseFactor, Button_AddCoins, Button_AddGems)
};

/// The tab bar's frame, which the start-up shows after the status bar.
class Model_MenuButtons final : public ScreenBase {};

}  // namespace menu
