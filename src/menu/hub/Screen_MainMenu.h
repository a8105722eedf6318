#pragma once

#include <array>
#include <optional>

#include "menu/core/HubScreens.h"
#include "menu/core/IMainMenu.h"
#include "menu/hub/MenuTabButton.h"

namespace engine {
class Slider;
class Sprite;
}  // namespace engine

namespace menu {

class Model_StageProgression;
class Popup_ChangeName;
class Popup_LevelUp;
class Popup_Reward;
class Popup_StageSummary;
class Screen_Stage;

/// The hub: the player, the selected stage, the Battle button and the way to every other screen. After a run it shows,
/// one after another, the summary, each level gained, the new weapon and the features that have opened. It is the one
/// writer of the level and experience that have been shown, and a level pays when it is shown.
class Screen_MainMenu : public ScreenBase, public IMainMenu {
 public:
  std::string AnalyticsScreenName() const override { return "screen.main_menu"; }
  void Show() override;
  void CloseOpenScreens() override;
  void SmoothUpdatePlayer() override;
  void RefreshNewIcons() override;
  void RefreshStage() override;
  void StartBattle() override;

  /// The tab whose page is open, or else Play.
  MenuTabType OpenTab() const;

  virtual std::string GetPlayerName() const;
  virtual int GetPlayerLevel() const;
  virtual int GetPlayerLevelUI() const;
  virtual int GetPlayerExp() const;
  virtual int GetPlayerExpUI() const;
  /// The experience that fills the bar of the level below this one.
  virtual int GetPlayerTargetExp(int level) const;
  virtual void OnNameChanged(const std::string& newName);
  /// On its first frame, and whenever the date changes.
  virtual void OnNewDay();

  virtual void Button_Battle();
  void Button_Stage();
  void Button_PrevStage();
  void Button_NextStage();
  void Button_Quests();
  /// The daily calendar, unless only the monthly one has something to claim.
  void Button_Reward();
  void Button_DailyRewards();
  void Button_MonthlyRewards();
  void Button_Roulette() { Open(_screenRoulette); }
  void Button_Pass() { Open(_screenPass); }
  void Button_SkillTree() { Open(_screenSkillTree); }
  void Button_TimeVault() { Open(_popupTimeVault); }
  void Button_Abilities() { Open(_screenAbilities); }
  void Button_Heroes() { Open(_screenHeroes); }
  void Button_WorldMap() { Open(_screenWorldsMap); }
  void Button_Shop() { Open(_screenShop); }
  void Button_Settings() { Open(_popupSettings); }
  void Button_PlayerProfile();
  void Button_DeleteSave();

 private:
  static constexpr float UI_UPDATE_TIME = 1;

  void OnFrame() override;
  void OnLateFrame() override;

  static void Open(ScreenBase* screen);
  static bool IsAnyOpen(std::initializer_list<const Screen*> screens);
  bool CanSelectNextStage() const;
  void SelectStage(int stage);
  void TimeVaultTimerUpdate();

  void ScreenCheck();
  void LatchUnlockNotices();
  bool IsRewardShowing() const;
  float SegmentSeconds() const;
  void ExpUpdate();
  void CompleteLevel();
  void ShowPlayer(int level, float experience, float leastFill);

  Ref<ScreenBase> _popupSettings;
  Ref<Popup_ChangeName> _popupChangeName;
  Ref<Screen_Stage> _screenStage;
  Ref<QuestsScreen> _screenQuests;
  Ref<BadgedScreen> _popupRewardWeek;
  Ref<BadgedScreen> _popupRewardMonth;
  Ref<BadgedScreen> _screenRoulette;
  Ref<BadgedScreen> _screenPass;
  Ref<TimeVaultScreen> _popupTimeVault;
  /// The tabs' pages. The shop is the one with the free coins.
  Ref<ScreenBase> _screenShop;
  Ref<BadgedScreen> _screenSkillTree;
  Ref<ScreenBase> _screenAbilities;
  Ref<ScreenBase> _screenHeroes;
  Ref<ScreenBase> _screenWorldsMap;
  /// The status bar opens it; the tabs must be able to close it.
  Ref<Screen> _screenCoinShop;

  Ref<Popup_Reward> _popupReward;
  Ref<Popup_LevelUp> _popupLevelUp;
  Ref<Popup_StageSummary> _popupStageSummary;
  Ref<ScreenBase> _popupNewUnlocked;
  Ref<ScreenBase> _popupQuestsUnlocked;
  Ref<ScreenBase> _popupSkilltreeUnlocked;
  Ref<ScreenBase> _popupHeroesUnlocked;
  Ref<ScreenBase> _popupWorldsUnlocked;
  Ref<ScreenBase> _popupNewWorldUnlocked;

  Ref<GameObject> _rewardNewIcon;
  Ref<GameObject> _questsNewIcon;
  Ref<GameObject> _rouletteNewIcon;
  Ref<GameObject> _passNewIcon;
  /// These two are optional, since the tabs have dots of their own.
  Ref<GameObject> _skillTreeNewIcon;
  Ref<GameObject> _abilitiesNewIcon;
  Ref<GameObject> _timeVaultCanClaimIcon;
  Ref<GameObject> _timeVaultMaxClaimIcon;
  Ref<Text> _timeVaultTimer;

  Ref<Text> _playerName;
  Ref<Text> _playerLevel;
  Ref<Text> _playerExpText;
  Ref<Slider> _playerExpSlider;

  Ref<Text> _stageNumber;
  Ref<Text> _stageTitle;
  Ref<Image> _stageIcon;
  Ref<GameObject> _hardIndication;
  Ref<GameObject> _prevStage;
  Ref<GameObject> _nextStage;
  Ref<Model_StageProgression> _stageProgression;
  Ref<Image> _stageBackgroundImage;
  /// For the early, middle and late stages.
  std::array<const Sprite*, 3> _stageBackgrounds{};
  Ref<Button> _battleButton;
  /// Keeps the Battle button disabled.
  bool _locked = false;

  /// The catch-up fills the bar in segments, one for each level: the seconds left in this one (negative when there is
  /// none), and where it began.
  float _uiUpdateTime = -1;
  int _expStart = 0;
  int _levelStart = 0;
  /// Still to be shown, first to last.
  std::vector<Ref<ScreenBase>> _unlockNotices;
  /// Nothing is left to show until the next `Show`.
  bool _screenChecked = false;
  bool _isLoadingStage = false;
  std::optional<DateTime> _lastCheck;

  REFLECT(Screen_MainMenu, ScreenBase, _popupSettings, _popupChangeName, _screenStage, _screenQuests, _popupRewardWeek,
          _popupRewardMonth, _screenRoulette, _screenPass, _popupTimeVault, _screenShop, _screenSkillTree,
          _screenAbilities, _screenHeroes, _screenWorldsMap, _screenCoinShop, _popupReward, _popupLevelUp,
          _popupStageSummary, _popupNewUnlocked, _popupQuestsUnlocked, _popupSkilltreeUnlocked, _popupHeroesUnlocked,
          _popupWorldsUnlocked, _popupNewWorldUnlocked, _rewardNewIcon, _questsNewIcon, _rouletteNewIcon, _passNewIcon,
          _skillTreeNewIcon, _abilitiesNewIcon, _timeVaultCanClaimIcon, _timeVaultMaxClaimIcon, _timeVaultTimer,
          _playerName, _playerLevel, _playerExpText, _playerExpSlider, _stageNumber, _stageTitle, _stageIcon,
          _hardIndication, _prevStage, _nextStage, _stageProgression, _stageBackgroundImage, _stageBackgrounds,
          _battleButton, _locked, Button_Battle, Button_Stage, Button_PrevStage, Button_NextStage, Button_Quests,
          Button_Reward, Button_DailyRewards, Button_MonthlyRewards, Button_Roulette, Button_Pass, Button_SkillTree,
          Button_TimeVault, Button_Abilities, Button_Heroes, Button_WorldMap, Button_Shop, Button_Settings,
          Button_PlayerProfile, Button_DeleteSave)
};

}  // namespace menu
