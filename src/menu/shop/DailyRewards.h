#pragma once

#include "menu/Menu.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine

namespace menu {

class ShopRewardPopup;

/// A share of what the furthest stage pays, and at least 1.
int CalculateRewardAmountBasedOnCurrentStage(float multiplier);

/// Offers coins for a video, a few times a day.
class DailyRewards final : public Component {
 public:
  static constexpr const char* REWARDED_TYPE = "daily_free_coins";
  static constexpr const char* FREE_COINS_KEY = "FreeCoins";

  void OnFreeCoinsButtonPressed();
  void OnRVShown(bool isShown);
  void GiveFreeCoins();
  void UpdateCoinButtonUI();
  void CalcCoinsAmount();

 private:
  void OnEnable() override;
  /// Midnight may pass while the offer is on screen.
  void OnFrame() override { UpdateCoinButtonUI(); }

  Ref<ShopRewardPopup> _shopRewardPopup;
  int _maxFreeCoinsPerDay = 2;
  float _ratioCoinsStageReward = 1;
  Ref<Button> _button;
  Ref<Text> _buttonTxtFreeCoins;
  Ref<Text> _txtCoinsAmount;
  const Sprite* _spriteReward = nullptr;
  std::string _titleReward;

  int _freeCoinsAmount = 0;

  REFLECT(DailyRewards, Component, _shopRewardPopup, _maxFreeCoinsPerDay, _ratioCoinsStageReward, _button,
          _buttonTxtFreeCoins, _txtCoinsAmount, _spriteReward, _titleReward, OnFreeCoinsButtonPressed)
};

}  // namespace menu
