#pragma once

#include "engine/animation/Curve.h"
#include "menu/core/HubScreens.h"
#include "progress/rewards/RewardData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace menu {

class Popup_ApprovedAction;
class Popup_Reward;
class RVButton;
class Screen_Shop;

/// The prize wheel. A spin's result is saved together with its payment and struck out together with its grant, so it
/// is granted exactly once however the spin ends.
class Screen_Roulette : public BadgedScreen {
 public:
  /// The wheel has passed from one segment to the next, and has come to rest.
  Event<> Ticked;
  Event<> Landed;

  std::string AnalyticsScreenName() const override { return "screen.roulette"; }
  /// Stays closed without prizes.
  void Show() override;
  /// Cuts a running spin short and grants its prize.
  void Hide() override;
  /// Does nothing during a spin.
  void Button_Close() override;

  bool HaveFreeSpin() const;
  bool HasNews() const override { return HaveFreeSpin(); }
  void Button_FreeSpin();
  void Button_GemsSpin();
  /// No video is served for a spin, so it starts none.
  void Button_AdsSpin();

  /// Grants the prize of a spin that was paid for, if there is one.
  void GrantOwedPrize();

 private:
  void OnFrame() override;
  bool LoadSettings();
  bool IsSpinning() const { return _spinT >= 0; }
  bool IsOnHold() const;
  void UpdateButtons();
  void RefreshCountdown();
  void Spin();
  void StepSpin();
  void EndSpin();
  void TurnWheelTo(float degrees);

  Ref<Popup_Reward> _popupReward;
  Ref<Popup_ApprovedAction> _approvedAction;
  Ref<Screen_Shop> _screenShop;
  Ref<Button> _freeButton;
  /// Optional, and never shown.
  Ref<RVButton> _adsButton;
  Ref<Button> _gemsButton;
  Ref<Text> _gemsText;
  Ref<GameObject> _wheel;
  /// Its first child is the icon and its second the amount.
  Template<GameObject> _item;
  Ref<Text> _refresh;
  /// What holds the countdown, shown only while the day's free spins are used up.
  Ref<GameObject> _countdown;
  float _spinTime = 8;
  /// In whole turns.
  int _spinSpeed = 10;
  Curve _spinCurve = Ease::InOutSine;
  /// Until the settings are loaded.
  int _freeAttempts = 1;
  int _spinPrice = 50;

  std::vector<RewardData> _rewards;
  float _finalRotation = 0;
  /// Negative while the wheel rests.
  float _spinT = -1;
  int _segmentsPassed = 0;

  REFLECT(Screen_Roulette, ScreenBase, Ticked, Landed, _popupReward, _approvedAction, _screenShop, _freeButton,
          _adsButton, _gemsButton, _gemsText, _wheel, _item, _refresh, _countdown, _spinTime, _spinSpeed, _spinCurve,
          _freeAttempts, _spinPrice, Button_FreeSpin, Button_GemsSpin, Button_AdsSpin)
};

}  // namespace menu
