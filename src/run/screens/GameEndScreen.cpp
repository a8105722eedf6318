/*
 * Runs the end of a run, from its results to the return to the menu. `StartShow` gathers the
 * results, fills the widgets and records the run as owed, and only then shows the screen, after an
 * interstitial or a delay. The card widgets credit their own cards as they appear, and `Leave`
 * credits what remains. The continue button reaches `Leave` with a multiplier of 1, a video
 * watched to the end with the configured one. The win and lose screens supply the outcome and the
 * video placement, and the lose screen adds the share reached.
 */
#include "run/screens/GameEndScreen.h"

#include "engine/ui/Text.h"
#include "foundation/app/LevelLoader.h"
#include "foundation/publisher/AdUtils.h"
#include "progress/gamedata/GameData.h"
#include "progress/gamedata/OwedRun.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/effects/RewardCounter.h"
#include "run/screens/CardRewardDisplay.h"

namespace run {
namespace {

// Cut, not rounded: 0.999 gives 99, so an unfinished run does not read as 100%.
int Percent(float share) { return TruncateToInt(share * 100); }

// The gems and shards tiles stand beside the coins only for a run that earned some.
void ShowIfAny(RewardCounter* counter, int amount) {
  if (!counter) return;
  counter->Owner().SetActive(amount > 0);
  counter->SetRewardValue(amount);
}

}  // namespace

REGISTER(WinScreen)
REGISTER(LoseScreen)

std::string FormatMultiply(float multiplier) { return fmt::format("{}x", TruncateToInt(multiplier * 10) / 10.0); }

void GameEndScreen::StartShow() {
  _gainedCurrency = _rewardsInventory->GetGainedMoney();
  // A won run counts as complete, whatever the sections report.
  _completionRate = IsWon() ? 1 : _sectionManager->GetCurrentProgression();
  UpdateDisplay();
  // Needs the card widgets that `UpdateDisplay` has just built. It comes before any wait, so that
  // a game closed during the interstitial or the delay already has the run in its save.
  OweRun();

  if (_fsInEndScreenConfig->ShowAtStartOfEndScreen && AreInterstitialsDue()) {
    AfterInterstitial([this] { Show(); });
  } else {
    Delay(this, _delayShow, [this] { Show(); });
  }
}

void GameEndScreen::UpdateDisplay() {
  if (_rewardCurrency) _rewardCurrency->SetRewardValue(_gainedCurrency);
  ShowIfAny(_rewardGems, _rewardsInventory->GetGainedSkillTree());
  ShowIfAny(_rewardHeroShards, _rewardsInventory->GetGainedHeroShards());
  if (_parentCards) CreateCardDisplays();
  if (_displayKillCounter) _displayKillCounter->SetRewardValue(Percent(_killCounter->GetKillPercent()));
  if (_buttonMultiply) {
    // With a grace period of 3, the button stays hidden at stages 0 to 2 and appears from 3 on.
    _buttonMultiply->SetActive(GameData::Stage_Current() >= _endScreenRewardMultiplier->stageGracePeriod);
    // The text is optional only together with the button: where there is a button, it must be set.
    _txtRewardMultiplier->SetText(FormatMultiply(_endScreenRewardMultiplier->multiplier));
  }
}

void LoseScreen::UpdateDisplay() {
  GameEndScreen::UpdateDisplay();
  _txtReached->SetText(fmt::format("Reached {}%", Percent(CompletionRate())));
}

void GameEndScreen::CreateCardDisplays() {
  // Clears whatever the container holds, so that it shows only the cards of this run.
  for (GameObject* child : _parentCards->Children()) child->Destroy();
  _cardDisplays.clear();
  for (const auto& [type, amount] : _rewardsInventory->GetGainedCards()) {
    const WeaponDataSO* weapon = WeaponDataSO::NaiveGetWeaponData(type);
    // A weapon without data or at its top level gets no widget. `OweRun` lists cards from the
    // widgets, so such cards are not recorded as owed either.
    if (!weapon || weapon->IsMax()) continue;
    CardRewardDisplay& display = Instantiate(*_prefabCardDisplay, _parentCards.Get());
    display.Init(*weapon, amount);
    _cardDisplays.emplace_back(&display);
  }
  if (_cardsArea) _cardsArea->SetActive(!_cardDisplays.empty());
}

// Records the plain amounts; a multiplier enters only with `CreditRest`.
void GameEndScreen::OweRun() {
  OwedRun owed{.IsOwed = true,
               .IsWin = IsWon(),
               .CompletionRate = _completionRate,
               .Stage = GameData::Stage_Selected(),
               .Coins = _gainedCurrency,
               .Gems = _rewardsInventory->GetGainedSkillTree(),
               .HeroShards = _rewardsInventory->GetGainedHeroShards(),
               .ReachedMilestones = _runMilestones->ReachedThisRun()};
  for (const auto& display : _cardDisplays) {
    owed.WeaponCards.push_back({std::string(EnumName(display->Weapon())), display->Amount()});
  }
  OwedRun::Owe(owed);
}

void GameEndScreen::Show() {
  Owner().SetActive(true);
  StartRoutine(this, ShowCards());
  Marlinth::OnRewardedVideoButtonShown(REWARDED_TYPE());
}

Routine GameEndScreen::ShowCards() {
  co_await Seconds(_delayShowCards);
  for (const auto& display : _cardDisplays) {
    display->Show();
    co_await Seconds(_delayBetweenCards);
  }
}

void GameEndScreen::WatchRv() {
  // Once leaving has begun, no new video may start. The continue button still works while one is
  // pending, and `Leave` settles which of them counts.
  if (!_isLeaving) AdUtils::ShowRv(Owned(this, [this](bool isSucceed) { OnRvFinished(isSucceed); }), REWARDED_TYPE());
}

void GameEndScreen::OnRvFinished(bool isSucceed) {
  // A video that failed or was broken off changes nothing, so the player can try again or continue
  // without it.
  if (isSucceed) Leave(_endScreenRewardMultiplier->multiplier);
}

void GameEndScreen::Leave(float multiplier) {
  // `exchange` sets the flag and returns its old value, so the first caller goes on and a later
  // one stops here. Without it, a button press and a finished video could both credit the run.
  if (std::exchange(_isLeaving, true)) return;
  // Before the credit, which may unlock the stage that ends the grace period.
  const bool hasInterstitial = _fsInEndScreenConfig->ShowAfterEndScreen && AreInterstitialsDue();
  OwedRun::CreditRest(multiplier);
  // Captures nothing, so it does not depend on the state of this screen.
  const auto goBack = [] { LevelLoader::LoadLevel(kMenuScene); };
  if (hasInterstitial) {
    AfterInterstitial(goBack);
  } else {
    goBack();
  }
}

bool GameEndScreen::AreInterstitialsDue() {
  // The 1 turns a stage index that counts from zero into a stage number. With a grace period of 3,
  // index 1 gives 2 and shows no ad, and index 2 gives 3 and does. The saturating sum cannot
  // overflow at the largest index.
  return SaturatingAdd(GameData::Stage_Current(), 1) >= _fsInStageConfig->GracePeriod;
}

void GameEndScreen::AfterInterstitial(std::function<void()> action) {
  // The action ignores the result, so an ad that could not be shown does not keep the player from
  // the screen or the menu.
  Marlinth::ShowInterstitial(Owned(this, [action = std::move(action)](bool) { action(); }), "game_end_interstitial");
}

}  // namespace run
