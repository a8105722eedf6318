/*
 * Keeps the hub current and answers its buttons. Every frame checks for popups to show, moves the
 * experience bar and updates the vault and Battle button, while the late frame watches for a new
 * date. A stage change is stored in GameData first, and RefreshStage then redraws everything from
 * there. Stages count from 0 in the data and from 1 on screen.
 */
#include "menu/hub/Screen_MainMenu.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/app/LevelLoader.h"
#include "foundation/helpers/DateHelpers.h"
#include "foundation/prefs/BetterPrefs.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/Popup_ChangeName.h"
#include "menu/hub/CurrentQuestsTracker.h"
#include "menu/hub/Model_StageProgression.h"
#include "menu/hub/Popup_LevelUp.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/Popup_StageSummary.h"
#include "menu/hub/Screen_Stage.h"
#include "menu/hub/StageList.h"
#include "progress/features/FeaturesSettings.h"

namespace menu {
namespace {

using Focus = QuestsScreen::FocusTarget;

constexpr int kFirstMiddleStage = 10;
constexpr int kFirstLateStage = 22;
/// Just after a claim, the vault's button shows no time.
constexpr double kVaultQuietSeconds = 30;

bool IsSelectedStageReached() { return GameData::Stage_Current() >= GameData::Stage_Selected(); }

// The first match wins: achievements, then weekly, then daily. The quest badge and the quest
// button both ask here, so the button opens on a tab that caused the badge.
Focus ClaimableTab(const QuestsScreen& quests) {
  if (quests.CanClaimAchievements()) return Focus::Achievements;
  if (quests.CanClaimWeekly()) return Focus::Weekly;
  return quests.CanClaimDaily() ? Focus::Daily : Focus::None;
}

}  // namespace

REGISTER(Screen_MainMenu)

bool Screen_MainMenu::IsAnyOpen(std::initializer_list<const Screen*> screens) {
  // Null entries count as closed, so callers may pass references that are not set.
  return std::any_of(screens.begin(), screens.end(), [](const Screen* screen) { return screen && screen->IsOpen(); });
}

void Screen_MainMenu::OnFrame() {
  ScreenCheck();
  ExpUpdate();
  TimeVaultTimerUpdate();
  // Set anew each frame, so a change made to the button elsewhere does not last; use `_locked` to
  // hold it disabled.
  _battleButton->SetInteractable(!_locked && IsSelectedStageReached());
}

void Screen_MainMenu::OnLateFrame() {
  const DateTime now = DateHelpers::Now();
  // Only the dates are compared, so going from 23:59 to 00:00 counts as a new day after one
  // minute. `_lastCheck` is empty at first, which makes the first late frame a new day too.
  if (_lastCheck && _lastCheck->Date() == now.Date()) return;
  _lastCheck = now;
  OnNewDay();
}

void Screen_MainMenu::OnNewDay() {
  // The refreshes come first, because the badges and open pages below read the data they renew.
  GameData::RefreshQuests();
  GameData::RefreshPass();
  GameData::RefreshAds();
  // The roll-over has emptied the counters, and this one is a standing fact.
  if (auto* tracker = Scenes::FindComponent<CurrentQuestsTracker>()) tracker->UpdateQuestValues();
  RefreshNewIcons();
  if (_popupRewardWeek->IsOpen()) _popupRewardWeek->Show();
  if (_popupRewardMonth->IsOpen()) _popupRewardMonth->Show();
  // A page that is already open is shown again to redraw it, here on the tab the player was
  // looking at.
  if (_screenQuests->IsOpen()) _screenQuests->Show({.Focus = _screenQuests->CurrentFocus()});
}

void Screen_MainMenu::CloseOpenScreens() {
  // Reward, level-up, summary and unlock popups are not in this list, so they stay open. A new
  // page must be added here to be closed with the others, and to OpenTab if it belongs to a tab.
  for (Screen* screen : std::initializer_list<Screen*>{
           _popupSettings, _popupChangeName, _popupRewardWeek, _popupRewardMonth, _screenStage, _screenQuests,
           _screenShop, _screenRoulette, _screenPass, _screenSkillTree, _popupTimeVault, _screenAbilities,
           _screenHeroes, _screenWorldsMap, _screenCoinShop}) {
    if (screen && screen->IsOpen()) screen->Hide();
  }
}

MenuTabType Screen_MainMenu::OpenTab() const {
  if (_screenSkillTree->IsOpen()) return MenuTabType::SkillTree;
  if (_screenAbilities->IsOpen()) return MenuTabType::Weapons;
  if (_screenHeroes->IsOpen()) return MenuTabType::Heroes;
  if (_screenWorldsMap->IsOpen()) return MenuTabType::WorldMap;
  return IsAnyOpen({_screenShop, _screenCoinShop}) ? MenuTabType::Shop : MenuTabType::Play;
}

void Screen_MainMenu::RefreshNewIcons() {
  _rewardNewIcon->SetActive(_popupRewardWeek->HasNews() || _popupRewardMonth->HasNews());
  // Quests count from the first run, but a locked button must not call for a press.
  _questsNewIcon->SetActive(FeaturesSettings::CanUseFeature("screen.quests") &&
                            ClaimableTab(*_screenQuests) != Focus::None);
  _rouletteNewIcon->SetActive(_screenRoulette->HasNews());
  _passNewIcon->SetActive(_screenPass->HasNews());
  // The two tab icons may be unset, unlike the ones above, which are used without a check.
  if (_skillTreeNewIcon) _skillTreeNewIcon->SetActive(_screenSkillTree->HasNews());
  if (_abilitiesNewIcon) _abilitiesNewIcon->SetActive(false);
}

void Screen_MainMenu::TimeVaultTimerUpdate() {
  const bool isFull = _popupTimeVault->HasReachedMax();
  const TimeSpan span = _popupTimeVault->GetTimeSinceLastClaim();
  // Three states share the button. For the first 30 seconds after a claim it is blank, then it
  // shows the time, such as 00:01:15 after 75 seconds, and once full it shows only the full icon.
  // As filling excludes full, the two icons are never on together.
  const bool isFilling = !isFull && span.TotalSeconds() >= kVaultQuietSeconds;
  _timeVaultTimer->SetText(isFilling ? fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds())
                                     : "");
  _timeVaultCanClaimIcon->SetActive(isFilling && _popupTimeVault->CanClaim());
  _timeVaultMaxClaimIcon->SetActive(isFull);
}

void Screen_MainMenu::RefreshStage() {
  // This must run before the selection is read, so that all that follows uses the same stage.
  HoldSelectionToList();
  const int stage = GameData::Stage_Selected();
  _stageNumber->SetText(fmt::format("STAGE {}", stage + 1));
  _screenStage->SetSelectedStageInfo(*_stageTitle, *_stageIcon, *_hardIndication);
  _stageProgression->Show();
  _prevStage->SetActive(stage > 0);
  _nextStage->SetActive(CanSelectNextStage());
  // Indices 0 to 9 use the first picture, 10 to 21 the second and the rest the third. "STAGE 10"
  // on screen is index 9 and so still has the first.
  _stageBackgroundImage->SetSprite(_stageBackgrounds[stage < kFirstMiddleStage ? 0 : stage < kFirstLateStage ? 1 : 2]);

  GameObject& island = _stageIcon->Owner();
  // Quick presses on the arrows can arrive during the last pop. The old tween is cancelled first,
  // or two would drive the same scale.
  CancelTweens(&island);
  island.SetLocalScale(0.8f);
  TweenScale(island, Vec3(1), 0.3f).SetEase(Ease::OutBack);
}

bool Screen_MainMenu::CanSelectNextStage() const {
  const int stage = GameData::Stage_Selected();
  // Two limits apply: the player's progress, and the end of the stage list, where ListedStage
  // finds nothing.
  return stage < GameData::Stage_Current() && ListedStage(stage + 1);
}

void Screen_MainMenu::SelectStage(int stage) {
  GameData::SetStage_Selected(stage);
  RefreshStage();
}

void Screen_MainMenu::StartBattle() {
  HoldSelectionToList();
  GameData::AddQuestValue("Battle", 1);
  // Set before the scenes change, so another press of Battle during the change is ignored and the
  // quest counter is not raised again.
  _isLoadingStage = true;
  // Scenes change in the order asked, so the game's is there by the time the menu's has gone.
  if (!Scenes::IsLoaded(kGameScene)) Scenes::Load(kGameScene);
  // The callback captures nothing, as this screen goes away with the menu scene before it runs.
  Scenes::Unload(kMenuScene, [] { Scenes::SetActive(kGameScene); });
}

void Screen_MainMenu::Open(ScreenBase* screen) {
  Click();
  screen->Show();
}

void Screen_MainMenu::Button_Battle() {
  // Reach is tested again because the button's state is only as fresh as the last OnFrame.
  if (_isLoadingStage || !IsSelectedStageReached()) return;
  Click();
  StartBattle();
}

void Screen_MainMenu::Button_Stage() { Open(_screenStage); }

void Screen_MainMenu::Button_PrevStage() {
  if (GameData::Stage_Selected() > 0) SelectStage(GameData::Stage_Selected() - 1);
}

void Screen_MainMenu::Button_NextStage() {
  if (CanSelectNextStage()) SelectStage(GameData::Stage_Selected() + 1);
}

void Screen_MainMenu::Button_Quests() {
  Click();
  _screenQuests->Show({.Focus = ClaimableTab(*_screenQuests)});
}

void Screen_MainMenu::Button_Reward() {
  _popupRewardMonth->HasNews() && !_popupRewardWeek->HasNews() ? Button_MonthlyRewards() : Button_DailyRewards();
}

void Screen_MainMenu::Button_DailyRewards() {
  // The two calendars replace each other, so the other one is hidden before this one opens.
  _popupRewardMonth->Hide();
  Open(_popupRewardWeek);
}

void Screen_MainMenu::Button_MonthlyRewards() {
  _popupRewardWeek->Hide();
  Open(_popupRewardMonth);
}

void Screen_MainMenu::Button_PlayerProfile() {
  Click();
  _popupChangeName->Show({GetPlayerName(), [this](const std::string& name) { OnNameChanged(name); }});
}

void Screen_MainMenu::OnNameChanged(const std::string& newName) {
  GameData::SetPlayer_Name(newName);
  // The label is read back through GetPlayerName, which is virtual, so it shows the name in the
  // same form as elsewhere.
  _playerName->SetText(GetPlayerName());
  _popupChangeName->Hide();
}

void Screen_MainMenu::Button_DeleteSave() { BetterPrefs::DeleteAll(); }

}  // namespace menu
