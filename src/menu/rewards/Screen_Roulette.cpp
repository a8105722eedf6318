/*
 * Runs a prize wheel that is paid for with a free attempt or with gems. Either way Spin draws the
 * prize and saves its index before the wheel moves, so the animation only plays out a settled
 * result. OnFrame then turns the wheel until EndSpin, where GrantOwedPrize clears the index and
 * passes the reward to the popup. If a spin never gets that far, the courier finds the saved index
 * once the hub is open. A _spinT of zero or more means spinning, and that blocks further spins.
 */
#include "menu/rewards/Screen_Roulette.h"

#include "engine/ui/Ui.h"
#include "foundation/app/HapticsManager.h"
#include "foundation/helpers/BetterRandom.h"
#include "foundation/helpers/BetterTimer.h"
#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/ResourceHandler.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/Copies.h"
#include "menu/core/Countdown.h"
#include "menu/core/Popup_ApprovedAction.h"
#include "menu/core/RVButton.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/hub/Model_StatusBar.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/RewardRows.h"
#include "menu/shop/Screen_Shop.h"
#include "progress/gamedata/GameData.h"
#include "progress/rewards/RouletteSettings.h"

namespace menu {
namespace {

constexpr const char* kFreeSpinsKey = "Roulette";
/// The segment of a spin that has been paid for and not yet granted.
constexpr const char* kOwedPrizeKey = "Game::Roulette::OwedPrize";
constexpr Color kOnHold{0.5f, 0.5f, 0.5f, 1};
// Coral, which still reads on the dark pill that holds the price.
constexpr Color kOutOfReach{1, 0.365f, 0.424f, 1};

void StartCountingFreeSpins() {
  if (!GameData::GetDailyAds().HasKey(kFreeSpinsKey)) GameData::GetDailyAds().Set(kFreeSpinsKey, 0);
}

/// Hands over the prize of a spin that the last visit to the menu left unfinished, as soon as the hub is up.
class OwedPrizeCourier final : public Component {
  void OnFrame() override {
    const auto* hub = dynamic_cast<const Screen*>(ScreensReferenceManager::GetScreenMainMenu());
    if (!hub || !hub->IsOpen()) return;
    // Switched off before the grant, so the hand-over is tried once and not on every frame.
    SetEnabled(false);
    _roulette->GrantOwedPrize();
  }

  Ref<Screen_Roulette> _roulette;

  REFLECT(OwedPrizeCourier, Component, _roulette)
};

}  // namespace

REGISTER(Screen_Roulette)
REGISTER(OwedPrizeCourier)

bool Screen_Roulette::LoadSettings() {
  const RouletteSettings* settings = ResourceHandler<RouletteSettings>::GetItem();
  if (!settings || settings->Rewards.empty()) return false;
  _rewards = settings->Rewards;
  _freeAttempts = settings->FreeAttempts;
  _spinPrice = settings->Price;
  return true;
}

void Screen_Roulette::Show() {
  if (!LoadSettings()) return;
  ClearCopies(*_item);
  for (int i = 0; i < Count(_rewards); ++i) {
    const RewardData& reward = _rewards[i];
    GameObject& segment = AddCopy(*_item);
    segment.Child(0).Get<Image>()->SetSprite(IconOf(reward));
    segment.Child(1).Get<Text>()->SetText(TextHelpers::NumberToText(reward.Amount));
    segment.Child(1).SetActive(reward.Amount > 1);
    // Segments are laid out against the direction of the spin. With 8 of them, segment 2 sits at
    // -90 degrees, so turning the wheel by 90 brings it to the top position of segment 0.
    segment.SetLocalRotation(AngleAxis(-360.f * static_cast<float>(i) / static_cast<float>(Count(_rewards)), kForward));
  }
  _gemsText->SetText(TextHelpers::NumberToText(_spinPrice));
  if (_adsButton) _adsButton->Owner().SetActive(false);
  RefreshCountdown();
  UpdateButtons();
  ScreenBase::Show();
}

void Screen_Roulette::Hide() {
  ScreenBase::Hide();
  if (IsSpinning()) EndSpin();
}

void Screen_Roulette::Button_Close() {
  if (!IsSpinning()) ScreenBase::Button_Close();
}

// The spin is stepped before the buttons are updated, so they reflect a landing in the same frame.
void Screen_Roulette::OnFrame() {
  RefreshCountdown();
  if (IsSpinning()) StepSpin();
  UpdateButtons();
}

// A missing count means that nothing has been used. With one free attempt, a count of 0 allows a
// spin and a count of 1 does not.
bool Screen_Roulette::HaveFreeSpin() const {
  const auto& used = GameData::GetDailyAds();
  return !used.HasKey(kFreeSpinsKey) || used[kFreeSpinsKey] < _freeAttempts;
}

bool Screen_Roulette::IsOnHold() const { return _popupReward->IsOpen() || _approvedAction->IsOpen() || IsSpinning(); }

void Screen_Roulette::UpdateButtons() {
  StartCountingFreeSpins();
  const bool isOnHold = IsOnHold();
  const bool canPay = GameData::Currency_Gems()->CanSpend(_spinPrice);
  _freeButton->SetInteractable(!IsSpinning() && HaveFreeSpin());
  // Stays pressable without enough gems if the shop has a gems page, because the press then opens
  // the prompt that leads there.
  _gemsButton->SetInteractable(!isOnHold && (canPay || _screenShop->DoesAllowGems()));
  _gemsText->SetColor(isOnHold ? kOnHold : canPay ? kWhite : kOutOfReach);
}

void Screen_Roulette::RefreshCountdown() {
  const bool isWaiting = !HaveFreeSpin();
  if (_countdown) _countdown->SetActive(isWaiting);
  if (!isWaiting) return;
  const DateTime now = DateHelpers::Now();
  ShowCountdown(*_refresh, NextMidnight(now) - now);
}

void Screen_Roulette::Button_FreeSpin() {
  if (IsOnHold()) return;
  StartCountingFreeSpins();
  if (!HaveFreeSpin()) return;
  auto& used = GameData::GetDailyAds();
  // The attempt is used up before the wheel starts, so cutting the spin short does not give it
  // back.
  used.Set(kFreeSpinsKey, used[kFreeSpinsKey] + 1);
  Spin();
}

void Screen_Roulette::Button_AdsSpin() {
  if (!IsOnHold()) StartCountingFreeSpins();
}

void Screen_Roulette::Button_GemsSpin() {
  if (IsOnHold()) return;
  Currency& gems = *GameData::Currency_Gems();
  if (gems.TrySpend(_spinPrice)) {
    GameData::AddQuestValue("GemsSpent", _spinPrice);
    Spin();
  } else if (_screenShop->DoesAllowGems()) {
    Click();
    // The prompt gets only the shortfall: at a price of 50 with 35 gems in hand, that is 15.
    _approvedAction->ShowMissingGems(_spinPrice - gems.GetValue(), [] {
      if (Model_StatusBar* statusBar = ScreensReferenceManager::GetStatusBar()) statusBar->GoTo_AddGems();
    });
  }
}

void Screen_Roulette::Spin() {
  AudioEffects::Button();
  HapticsManager::Success();
  const int prize = BetterRandom::Range(0, Count(_rewards));
  BetterPrefs::SetInt(kOwedPrizeKey, prize);
  // Whole turns plus the share of a turn that cancels the segment's own angle. With 10 turns, 8
  // segments and prize 2 this is 360 * 10.25 = 3690 degrees, which ends 90 past a full turn, where
  // segment 2 sits at -90.
  _finalRotation =
      360 * (static_cast<float>(_spinSpeed) + static_cast<float>(prize) / static_cast<float>(Count(_rewards)));
  // From here on IsSpinning is true, so the UpdateButtons call below already disables both spin
  // buttons.
  _spinT = 0;
  _segmentsPassed = 0;
  TurnWheelTo(0);
  UpdateButtons();
  RefreshHubBadges();
}

void Screen_Roulette::StepSpin() {
  _spinT += BetterTimer::DeltaTime();
  if (_spinT >= _spinTime) {
    HapticsManager::Success();
    // Raised while IsSpinning is still true, before the prize is granted. A spin cut short by Hide
    // does not raise it.
    Landed();
    return EndSpin();
  }
  const float degrees = _spinCurve.Evaluate(_spinT / _spinTime) * _finalRotation;
  TurnWheelTo(degrees);
  // Rounding moves the count on halfway between two segments: with 8 of them, around 22.5 degrees
  // and then every 45. A frame that crosses several segments still ticks once.
  const int passed = RoundToInt(degrees / 360 * static_cast<float>(Count(_rewards)));
  if (std::exchange(_segmentsPassed, passed) != passed) Ticked();
}

void Screen_Roulette::EndSpin() {
  TurnWheelTo(_finalRotation);
  // Must come before the grant, since GrantOwedPrize refuses to run during a spin.
  _spinT = -1;
  GrantOwedPrize();
}

void Screen_Roulette::TurnWheelTo(float degrees) { _wheel->SetLocalRotation(AngleAxis(degrees, kForward)); }

void Screen_Roulette::GrantOwedPrize() {
  const int prize = BetterPrefs::GetInt(kOwedPrizeKey, -1);
  // The settings are loaded here because the courier may call this before the screen was ever
  // shown. If they cannot be loaded, the key is kept and the prize stays owed.
  if (prize < 0 || IsSpinning() || !LoadSettings()) return;
  BetterPrefs::DeleteKey(kOwedPrizeKey);
  // An update may have made the wheel smaller in the meantime.
  _popupReward->Show(_rewards[prize % Count(_rewards)]);
}

}  // namespace menu
