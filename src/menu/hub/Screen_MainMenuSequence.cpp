// What the hub plays out by itself: the popups after a run, and the catch-up of the shown level.
#include <algorithm>

#include "engine/ui/Ui.h"
#include "foundation/helpers/BetterTimer.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/hub/Popup_LevelUp.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/Popup_StageSummary.h"
#include "menu/hub/Screen_MainMenu.h"
#include "progress/features/FeaturesSettings.h"

namespace menu {
namespace {

// Time for the bar to fill one level that is still to be made up. The last stretch, within the
// real level, takes UI_UPDATE_TIME.
constexpr float kWholeLevelSeconds = 0.5f;
/// The bar is never quite empty.
constexpr float kLeastRestingFill = 0.02f;
// Also the fill a new level starts from, so the bar does not drop to empty between two levels.
constexpr float kLeastMovingFill = 0.03f;
/// No reward is worth more levels. A wider gap is damage to the save, and its popups would never end.
constexpr int kMostLevelsBehind = 100;

}  // namespace

std::string Screen_MainMenu::GetPlayerName() const { return GameData::Player_Name(); }
int Screen_MainMenu::GetPlayerLevel() const { return GameData::Player_Level(); }
int Screen_MainMenu::GetPlayerLevelUI() const { return GameData::Player_Level_UI(); }
int Screen_MainMenu::GetPlayerExp() const { return GameData::Player_Exp(); }
int Screen_MainMenu::GetPlayerExpUI() const { return GameData::Player_Exp_UI(); }
int Screen_MainMenu::GetPlayerTargetExp(int level) const { return GameData::GetExpForLevel(level); }

// The bar is first drawn from the stored shown values, and SmoothUpdatePlayer then starts the run
// towards the real ones. Clearing _screenChecked lets ScreenCheck look for popups again on this
// visit.
void Screen_MainMenu::Show() {
  CloseOpenScreens();
  _playerName->SetText(GetPlayerName());
  ShowPlayer(GetPlayerLevelUI(), static_cast<float>(GetPlayerExpUI()), kLeastRestingFill);
  SmoothUpdatePlayer();
  RefreshNewIcons();
  RefreshStage();
  _screenChecked = false;
  _isLoadingStage = false;
  ScreenBase::Show();
}

// Holds back both ScreenCheck and ExpUpdate, so the bar waits while one of these is open.
bool Screen_MainMenu::IsRewardShowing() const {
  return IsAnyOpen({_popupLevelUp, _popupStageSummary, _popupTimeVault, _popupReward, _popupNewUnlocked});
}

// Opens at most one popup a call, and none until the bar has come to rest. The stage summary goes
// first, then the unlocked item, then the notices. The first two branches are taken again for as
// long as their condition holds, so dealing with the popup has to clear it.
void Screen_MainMenu::ScreenCheck() {
  if (_screenChecked || _uiUpdateTime >= 0 || IsRewardShowing()) return;
  if (IsAnyOpen({_popupQuestsUnlocked, _popupSkilltreeUnlocked, _popupHeroesUnlocked})) return;

  if (const auto pending = GameData::Stage_Pending(); pending.IsWaiting) {
    if (pending.FirstClear) LatchUnlockNotices();
    _popupStageSummary->Show(pending);
  } else if (!GameData::New_UnlockedId().empty()) {
    _popupNewUnlocked->Show();
  } else if (!_unlockNotices.empty()) {
    _unlockNotices.front()->Show();
    // Taken off the list as soon as it is opened, so it comes up once.
    _unlockNotices.erase(_unlockNotices.begin());
  } else {
    // Nothing is left, so later calls return at once until the next Show().
    _screenChecked = true;
  }
}

void Screen_MainMenu::LatchUnlockNotices() {
  const auto isNew = [](std::string_view id) { return FeaturesSettings::IsFeatureJustUnlocked(id); };
  _unlockNotices.clear();
  if (isNew("screen.quests")) _unlockNotices.push_back(_popupQuestsUnlocked);
  if (isNew("screen.skilltree")) _unlockNotices.push_back(_popupSkilltreeUnlocked);
  if (isNew("screen.hero")) _unlockNotices.push_back(_popupHeroesUnlocked);
  if (isNew("screen.worlds")) _unlockNotices.push_back(_popupWorldsUnlocked);
  // Two new worlds share one notice.
  if (isNew("world.world2") || isNew("world.world3")) _unlockNotices.push_back(_popupNewWorldUnlocked);
}

void Screen_MainMenu::SmoothUpdatePlayer() {
  _expStart = std::min(GetPlayerExpUI(), GetPlayerExp());
  _levelStart = std::min(GetPlayerLevelUI(), GetPlayerLevel());
  // With 1 shown and 150 reached the gap is 149, so the run starts at level 149 and brings one
  // level-up popup. A gap of exactly 100 is still played in full.
  if (GetPlayerLevel() - _levelStart > kMostLevelsBehind) _levelStart = GetPlayerLevel() - 1;
  GameData::SetPlayer_Exp_UI(_expStart);
  GameData::SetPlayer_Level_UI(_levelStart);
  const bool isCaughtUp = _levelStart == GetPlayerLevel() && _expStart == GetPlayerExp();
  // A negative time means that the bar is at rest, which is what ScreenCheck waits for.
  _uiUpdateTime = isCaughtUp ? -1 : SegmentSeconds();
}

// Both the starting time and the divisor in ExpUpdate, so the timer has to be set after
// _levelStart changes.
float Screen_MainMenu::SegmentSeconds() const {
  return _levelStart < GetPlayerLevel() ? kWholeLevelSeconds : UI_UPDATE_TIME;
}

// Plays one stretch for each missing level, then one within the real level. From level 3 to 5 that
// is two calls of CompleteLevel, with a popup for 4 and for 5, and a last stretch from 0 to the
// real experience.
void Screen_MainMenu::ExpUpdate() {
  if (_uiUpdateTime < 0 || IsRewardShowing()) return;
  _uiUpdateTime -= BetterTimer::DeltaTime();
  const bool isWholeLevel = _levelStart < GetPlayerLevel();
  if (_uiUpdateTime > 0) {
    const int target = isWholeLevel ? GetPlayerTargetExp(_levelStart + 1) : GetPlayerExp();
    // The time left runs down, so the target comes first. From 40 to 100, with half the time left,
    // this shows 70.
    const float shown =
        Lerp(static_cast<float>(target), static_cast<float>(_expStart), _uiUpdateTime / SegmentSeconds());
    ShowPlayer(_levelStart, shown, kLeastMovingFill);
  } else if (isWholeLevel) {
    CompleteLevel();
  } else {
    _uiUpdateTime = -1;
    GameData::SetPlayer_Level_UI(GetPlayerLevel());
    GameData::SetPlayer_Exp_UI(GetPlayerExp());
    ShowPlayer(GetPlayerLevel(), static_cast<float>(GetPlayerExp()), kLeastRestingFill);
  }
}

// The new level is stored before its popup opens, so a catch-up that is broken off resumes from
// here and does not announce the level again.
void Screen_MainMenu::CompleteLevel() {
  const int level = ++_levelStart;
  _expStart = 0;
  GameData::SetPlayer_Level_UI(level);
  GameData::SetPlayer_Exp_UI(0);
  _uiUpdateTime = SegmentSeconds();
  ShowPlayer(level, 0, kLeastMovingFill);
  _popupLevelUp->Show(level);
}

// The least fill lifts only the bar. At 1 of 200 the bar stands at 0.02 instead of 0.005, while
// the text still reads 1/200.
void Screen_MainMenu::ShowPlayer(int level, float experience, float leastFill) {
  const int need = GetPlayerTargetExp(level + 1);
  _playerLevel->SetText(TextHelpers::NumberToText(level));
  _playerExpText->SetText(fmt::format("{}/{}", RoundToInt(experience), need));
  _playerExpSlider->SetValue(std::max(leastFill, experience / static_cast<float>(need)));
}

}  // namespace menu
