/*
 * Runs the bar with the coin and gem balances: it pulses an icon when its balance changes,
 * arranges the balances around the open screens and leads to the shop. A balance change starts a
 * pulse timer and OnFrame advances it; a negative time means that no pulse is running. The layout
 * is worked out again in each late frame, so screens need not report that they open or close.
 */
#include "menu/hub/Model_StatusBar.h"

#include <algorithm>

#include "engine/ui/Layouts.h"
#include "foundation/helpers/BetterTimer.h"
#include "menu/core/AudioEffects.h"
#include "progress/gamedata/GameData.h"

namespace menu {
namespace {

bool IsAnyOpen(const std::vector<Ref<Screen>>& screens) {
  return std::any_of(screens.begin(), screens.end(), [](const Screen* screen) { return screen->IsOpen(); });
}

}  // namespace

REGISTER(Model_StatusBar)
REGISTER(Model_MenuButtons)

void Model_StatusBar::Show() {
  // The balances start hidden, until OnLateFrame has looked at the open screens.
  Arrange(false, false);
  ScreenBase::Show();
}

void Model_StatusBar::OnEnable() {
  PulseOnChange(*GameData::Currency_Coins(), _coinsPulseT);
  PulseOnChange(*GameData::Currency_Gems(), _gemsPulseT);
}

void Model_StatusBar::OnDisable() {
  GameData::Currency_Coins()->OnValueChanged.Unsubscribe(this);
  GameData::Currency_Gems()->OnValueChanged.Unsubscribe(this);
}

void Model_StatusBar::PulseOnChange(Currency& currency, float& time) {
  // The timer is captured by reference, so it has to outlive the subscription, which OnDisable
  // ends.
  currency.OnValueChanged.Subscribe(this, [&time](int oldValue, int newValue) {
    // A pulse under way is not restarted: a time of 0.1 runs on, while -1 becomes 0 and starts
    // one.
    if (oldValue != newValue && time <= 0) time = 0;
  });
}

void Model_StatusBar::OnFrame() {
  StepPulse(*_coinsIconTransform, _coinsPulseT);
  StepPulse(*_gemsIconTransform, _gemsPulseT);
}

void Model_StatusBar::StepPulse(GameObject& icon, float& time) const {
  if (time < 0) return;
  time += BetterTimer::DeltaTime();
  // The weight rises and falls in a straight line: 0.5 at a quarter of the pulse time, 1 at half
  // of it, where the icon has the full factor, and 0 at the end.
  icon.SetLocalScale(Lerp(1.f, _pulseFactor, 1 - std::abs(2 * time / _pulseTime - 1)));
  if (time >= _pulseTime) time = -1;
}

void Model_StatusBar::OnLateFrame() {
  const bool isBesidePage = IsAnyOpen(_screensAligningRight);
  // A screen that aligns the balances right outranks one that hides them: with both open they stay
  // visible, on the right.
  const bool isHidden = !isBesidePage && IsAnyOpen(_screensHidingBalances);
  Arrange(!isHidden, isBesidePage || isHidden);
}

void Model_StatusBar::Arrange(bool isShown, bool isRightAligned) {
  _coinsParent->SetActive(isShown);
  _gemsParent->SetActive(isShown);
  _layoutGroup->SetAlignment({isRightAligned ? 1.f : 0.f, 0.5f});
}

void Model_StatusBar::Button_AddCoins() {
  if (IsAnyOpen(_screensBlockingShop)) return;
  Click();
  GoToShop(ShopSettings::FocusTarget::Coins);
}

void Model_StatusBar::Button_AddGems() {
  if (IsAnyOpen(_screensBlockingShop)) return;
  Click();
  GoTo_AddGems();
}

// Only what was open before the jump is put away. A screen may open another as it closes, such as the wheel
// granting the prize of its spin, and that one stays in view above the shop.
void Model_StatusBar::GoToShop(ShopSettings::FocusTarget focus) {
  std::vector<Ref<Screen>> open;
  for (const Ref<GameObject>& layer : _layersToHide) {
    for (const GameObject* child : layer->Children()) {
      Screen* screen = child->Get<Screen>();
      // The shop is left out, so a jump made while it is open does not close it first.
      if (screen && screen != _screenShop && screen->IsOpen()) open.emplace_back(screen);
    }
  }
  for (const Ref<Screen>& screen : open) {
    // Tested again, since hiding an earlier screen may have closed or removed this one.
    if (screen && screen->IsOpen()) screen->Hide();
  }
  _screenShop->Show({.Focus = focus});
}

}  // namespace menu
