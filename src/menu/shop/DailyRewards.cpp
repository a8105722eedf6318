/*
 * Offers coins for a rewarded video, with the daily limit kept by DailyFeatures. A press only
 * checks the limit and starts the video; the use is counted and the coins are paid in OnRVShown,
 * once the video is reported as shown.
 */
#include "menu/shop/DailyRewards.h"

#include "engine/ui/Ui.h"
#include "foundation/publisher/AdUtils.h"
#include "foundation/publisher/Marlinth.h"
#include "menu/core/AudioEffects.h"
#include "menu/shop/DailyFeatures.h"
#include "menu/shop/ShopRewardPopup.h"
#include "progress/gamedata/GameData.h"
#include "progress/stages/StagesMetaDataList.h"

namespace menu {

REGISTER(DailyRewards)

int CalculateRewardAmountBasedOnCurrentStage(float multiplier) {
  const int money = StagesMetaDataList::GetData().GetStageMetaData(GameData::Stage_Current()).MoneyReward;
  // A stage reward of 250 at 0.5 gives 125, and a reward of 0 still gives 1.
  return std::max(RoundToInt(static_cast<float>(money) * multiplier), 1);
}

void DailyRewards::OnEnable() {
  // Comes first because the button's text shows this amount.
  CalcCoinsAmount();
  UpdateCoinButtonUI();
  Marlinth::OnRewardedVideoButtonShown(REWARDED_TYPE);
}

void DailyRewards::CalcCoinsAmount() {
  _freeCoinsAmount = CalculateRewardAmountBasedOnCurrentStage(_ratioCoinsStageReward);
}

void DailyRewards::UpdateCoinButtonUI() {
  // GetUsageCount returns the stored number whatever its day, so yesterday's uses must be cleared
  // first.
  DailyFeatures::RefreshUsage(FREE_COINS_KEY);
  const int usesLeft = _maxFreeCoinsPerDay - DailyFeatures::GetUsageCount(FREE_COINS_KEY);
  _button->SetInteractable(usesLeft > 0);
  _buttonTxtFreeCoins->SetText(fmt::format("Limited Daily {}/{}", usesLeft, _maxFreeCoinsPerDay));
  _txtCoinsAmount->SetText(std::to_string(_freeCoinsAmount));
}

void DailyRewards::OnFreeCoinsButtonPressed() {
  if (!DailyFeatures::CanUseFeature(FREE_COINS_KEY, _maxFreeCoinsPerDay)) return;
  Click();
  AdUtils::ShowRv(Owned(this, [this](bool isShown) { OnRVShown(isShown); }), REWARDED_TYPE);
}

void DailyRewards::OnRVShown(bool isShown) {
  if (!isShown) return;
  // The limit is checked again here, and a video that runs past midnight counts towards the new
  // day.
  DailyFeatures::UseFeature(FREE_COINS_KEY, _maxFreeCoinsPerDay, [this] { GiveFreeCoins(); });
  UpdateCoinButtonUI();
}

void DailyRewards::GiveFreeCoins() {
  // Worked out afresh, so the balance and the popup get the same current figure.
  CalcCoinsAmount();
  GameData::Currency_Coins()->ChangeValue(_freeCoinsAmount);
  _shopRewardPopup->ShowScreen(_titleReward, _spriteReward, _freeCoinsAmount, true);
}

}  // namespace menu
