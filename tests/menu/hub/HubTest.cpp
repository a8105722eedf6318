/*
 * Runs the hub as a player meets it: starting a battle, the popups that follow a run, the
 * profile's name, the warning about unsaved progress, midnight and the tabs. Most tests write a
 * save first, let HubGame open the hub on it, and then tap, wait and read the scene by path. The
 * popups come one after another, so a test has to dismiss each before the next can be expected.
 * Stages are counted from zero in the save and from one on the screen, which explains the steps of
 * one between the two.
 */
#include "HubFixture.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Ui.h"
#include "foundation/app/LevelLoader.h"
#include "foundation/helpers/DateHelpers.h"
#include "menu/hub/Screen_MainMenu.h"
#include "menu/hub/UnlockPopups.h"
#include "progress/features/FeaturesSettings.h"

namespace {

using namespace menu;
using namespace support;

// Read from the settings, so that the tests follow a gate when it is moved. The value is compared
// with the zero-based stage of the save.
int GateOf(std::string_view feature) { return FeaturesSettings::GetFeatureSettings(feature).Value; }

/// The save as a first clear leaves it, with that many stages cleared in all.
void JustCleared(int stages) {
  ReachStage(stages);
  // The pending run names the stage that was played, one behind the stage reached: JustCleared(1)
  // leaves stage 1 reached and stage 0 waiting for its summary.
  GameData::SetStage_Pending({true, true, true, stages - 1});
}

// Laid over the stages where the summary's pay is beside the point. Experience in it, for one,
// could raise a level and put another popup in the way.
constexpr const char* kNoSummaryRewards = R"("GameplayRewards": [], "GameplayOptoinalRewrads": [])";

TEST(Hub, BattleStartsOneRunOfAReachedStage) {
  HubGame game;
  game.Run(0.5);
  game.Picture("hub_fresh");
  EXPECT_EQ(game.TextOf("Hub/StageNumber"), "STAGE 1");
  // Only stage 0 has been reached, so a battle on stage 1 must load nothing.
  GameData::SetStage_Selected(1);
  game.Tap("Hub/Battle");
  EXPECT_FALSE(Scenes::IsLoaded(kGameScene));

  GameData::SetStage_Selected(0);
  // Both presses come before the next step, while the menu is still there to take them. The
  // quest's count of 1 below shows that the second started no other run.
  game.Find<Screen_MainMenu>().Button_Battle();
  game.Find<Screen_MainMenu>().Button_Battle();
  game.Step();
  EXPECT_EQ(Scenes::Active().Index(), kGameScene);
  EXPECT_FALSE(Scenes::IsLoaded(kMenuScene));
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("Battle"), 1);
}

TEST(Hub, AfterARunComeTheSummaryEachLevelTheWeaponAndTheFeature) {
  HubGame game(
      [] {
        // The milestones are recorded while the cleared stage is still the current one.
        // JustCleared then moves the save one stage on, so it has to come after them.
        ReachStage(GateOf("screen.quests") - 1);
        GameData::SetCurrentStageAchievementDone(0);
        GameData::SetCurrentStageAchievementDone(2);
        JustCleared(GateOf("screen.quests"));
        GameData::SetNew_UnlockedId("weapon.Boomerang");
      },
      R"("GameplayLevelFactor": 1, "FirstClearFactor": 1, "GameplayOptoinalRewrads": [], "GameplayRewards": [
          {"Type": "Currency", "Id": "currency.coins", "Amount": 30}, {"Type": "Exp", "Amount": 60}])");
  // The save is paid up at once, while the profile goes on showing level 1 until the popups have
  // announced the rest.
  ASSERT_EQ(GameData::Player_Level(), 3);
  game.Run(2);
  EXPECT_EQ(game.TextOf("Profile/Level"), "1");
  // Milestones 0 and 2 are done, yet it is Star2 that is lit and Star3 that is dark: the stars
  // count milestones and don't stand for one each.
  EXPECT_TRUE(game.IsShown("Star2/Lit"));
  EXPECT_FALSE(game.IsShown("Star3/Lit"));
  // A tap on a balance while the summary is up must not lead away, as Dismiss goes on to wait for
  // that same summary.
  game.Tap("StatusBar/Gems");
  Dismiss(game, "StageSummaryPopup", "hub_summary");

  for (const char* level : {"2", "3"}) {
    // Each level's popup opens between 0.4 and 0.6 seconds after the one before it was dismissed:
    // it must be absent at the first reading and there at the second.
    game.Run(0.4);
    EXPECT_FALSE(game.IsShown("LevelUpPopup"));
    game.Run(0.2);
    EXPECT_EQ(game.TextOf("LevelUpPopup/Level"), level);
    Dismiss(game, "LevelUpPopup", "hub_level_up");
  }
  // The weapon leaves a longer pause than the levels do, with nothing shown yet after 0.9 seconds.
  // By 1.1 seconds the profile's experience must have caught up with the save, counted towards
  // level 4.
  game.Run(0.9);
  EXPECT_FALSE(game.IsShown("NewWeaponPopup"));
  game.Run(0.2);
  EXPECT_EQ(game.TextOf("Profile/Experience"),
            fmt::format("{}/{}", GameData::Player_Exp(), GameData::GetExpForLevel(4)));
  EXPECT_FALSE(game.IsShown("QuestsUnlockedPopup"));
  Dismiss(game, "NewWeaponPopup", "hub_new_weapon");
  EXPECT_EQ(GameData::New_UnlockedWeaponToPick(), "weapon.Boomerang");
  Dismiss(game, "QuestsUnlockedPopup", "hub_unlocked_quests");

  const int coins = Coins();
  // With all announced, a restart must neither pay again nor open a popup. Two seconds are longer
  // than any of the pauses above, so a popup left over would have had time to come.
  game.Restart();
  game.EnterMenu();
  game.Run(2);
  EXPECT_EQ(Coins(), coins);
  game.Tap("Hub/Settings");
  EXPECT_TRUE(game.IsShown("SettingsPopup"));
}

// Stars of earlier runs read as won, and apart from this run's, so that a loss never reads as a win.
TEST(Hub, TheSummaryOfALossTellsThisRunsMilestonesFromEarlierOnes) {
  HubGame game(
      [] {
        ReachStage(2);
        for (const int milestone : {0, 1, 2}) GameData::SetCurrentStageAchievementDone(milestone);
        // The list at the end holds what this run achieved, here milestone 1 alone, while the save
        // has all three as done. The run is a loss, as its second field says.
        GameData::SetStage_Pending({true, false, false, GameData::Stage_Selected(), {1}});
      },
      kNoSummaryRewards);
  game.Run(2);
  EXPECT_EQ(game.TextOf("StageSummaryPopup/Content/Name"), "Good try!");
  std::string stars;
  for (const char* star : {"Star1/Lit", "Star2/Lit", "Star3/Lit"}) {
    const Image& image = game.Find<Image>(star);
    EXPECT_TRUE(game.IsShown(star) && image.Color().a == 1) << star;
    // The three stars are gathered into one string, so that a single comparison covers their kinds
    // and their order. This run's star comes last, though its milestone is the middle one.
    stars += image.Sprite()->Name() == "art/icons/star" ? "now " : image.Sprite()->Name() + " ";
  }
  EXPECT_EQ(stars, "art/icons/star_earlier art/icons/star_earlier now ");
  game.Picture("summary_after_a_loss");
}

// Half a gem rounds down to none, which still has its row: the rows are the rewards as the summary counts them.
TEST(Hub, TheSummaryShowsARowForEachRewardEvenOneOfNothing) {
  HubGame game(
      [] {
        ReachStage(3);
        GameData::SetStage_Pending({true, false, false, 1});
      },
      R"("GameplayLevelFactor": 0.5, "GameplayOptoinalRewrads": [], "GameplayRewards": [
          {"Type": "Currency", "Id": "currency.coins", "Amount": 30}, {"Type": "Currency", "Id": "currency.gems", "Amount": 1}])");
  game.Run(2);
  std::vector<std::string> amounts;
  for (const GameObject* row : game.Find("StageSummaryPopup/Rewards/Items").Children()) {
    // A row that is switched off is nothing the player sees, so it must not count as a reward.
    if (!row->IsActive()) continue;
    for (const GameObject* part : row->Children()) {
      if (const Text* amount = part->Get<Text>()) amounts.push_back(amount->Value());
    }
  }
  // The run was on stage 1 with a factor of 0.5: 30 coins become 15, and 1 gem becomes 0.5 and
  // then 0.
  EXPECT_EQ(amounts, (std::vector<std::string>{"15", "0"}));
}

TEST(Hub, ALevelThatWasNotShownBeforeQuittingStillPaysOnce) {
  // The save stands at level 3 with neither level 2 nor level 3 announced, so two popups are owed
  // and quitting at the first leaves one.
  HubGame game([] { GameData::SetPlayer_Level(3); });
  game.Until("the first level", [&] { return game.IsShown("LevelUpPopup"); });
  const int firstPrize = Coins();
  game.Restart();
  game.EnterMenu();
  // The first prize was stored when its popup opened. The restart must go on with level 3 and not
  // pay for level 2 again.
  EXPECT_EQ(Coins(), firstPrize);
  game.Until("the second level", [&] { return game.IsShown("LevelUpPopup"); });
  EXPECT_EQ(game.TextOf("LevelUpPopup/Level"), "3");
  EXPECT_GT(Coins(), firstPrize);
}

TEST(Hub, AnAbsurdLevelIsAnnouncedOnlyOnce) {
  // One popup for each level would keep the player here for 70,000 of them. After a single one,
  // the level shown must have jumped to the level stored.
  HubGame game([] { GameData::SetPlayer_Level(70'000); });
  Dismiss(game, "LevelUpPopup");
  game.Run(2);
  EXPECT_FALSE(game.IsShown("LevelUpPopup"));
  EXPECT_EQ(GameData::Player_Level_UI(), 70'000);
}

TEST(Hub, EachFeatureIsAnnouncedAfterTheClearThatOpensIt) {
  for (const auto& notice : {std::pair{"screen.skilltree", "SkillsUnlockedPopup"},
                             {"screen.hero", "HeroesUnlockedPopup"},
                             {"screen.worlds", "WorldsUnlockedPopup"},
                             {"world.world2", "NewWorldPopup"}}) {
    HubGame game([&] { JustCleared(GateOf(notice.first)); }, kNoSummaryRewards);
    // Back is pressed before the notice is waited for, and must not make it go missing.
    game.Back();
    Dismiss(game, notice.second, fmt::format("hub_{}", notice.second));
    game.Tap("Hub/Settings");
  }
}

TEST(Hub, AnIdThatNamesNoWeaponLeavesAWaitingOfferAlone) {
  HubGame game([] {
    // An offer is already waiting when an id arrives that belongs to a screen. The id has to be
    // used up, or it would be looked at again on each visit, but it must not replace the offer.
    GameData::SetNew_UnlockedWeaponToPick("weapon.Uzi");
    GameData::SetNew_UnlockedId("screen.quests");
  });
  EXPECT_FALSE(game.IsShown("NewWeaponPopup"));
  EXPECT_EQ(GameData::New_UnlockedId(), "");
  EXPECT_EQ(GameData::New_UnlockedWeaponToPick(), "weapon.Uzi");
}

TEST(Hub, TheGeneralNoticeNeedsSomethingToShow) {
  HubGame game;
  auto& notice = game.Find<Popup_FeatureUnlock>();
  // With neither an icon nor words the call must leave the popup closed, and the same popup must
  // still open for the next call that has both.
  notice.Show(nullptr, "");
  EXPECT_FALSE(notice.IsOpen());
  notice.Show(GameData::Currency_Hero()->GetIcon(), "Hero shards");
  Dismiss(game, "FeatureUnlockPopup", "hub_notice");
  EXPECT_FALSE(notice.IsOpen());
}

TEST(Hub, ThePlayersNameIsShownAsTypedAndStaysInItsPanel) {
  HubGame game([] { GameData::SetPlayer_Name("A"); });
  game.Tap("Hub/Profile");
  game.Tap("ChangeNamePopup/NameField");
  // The backspace removes the "A" that was there, the tag is typed like any other letters, and the
  // line break confirms the name and closes the popup.
  game.Type("\b<size=900%>WWWWW\n");
  EXPECT_EQ(GameData::Player_Name(), "<size=900%>WWWWW");
  EXPECT_FALSE(game.IsShown("ChangeNamePopup"));
  game.Step();
  game.Picture("hub_long_name");
  const auto& name = game.Find<Text>("Hub/Profile/Name");
  EXPECT_EQ(name.Value(), GameData::Player_Name());
  // Had the tag been obeyed, the letters would be nine times their size. A height under 60 shows
  // that it is drawn as plain text.
  EXPECT_LT(name.NaturalHeight(1000), 60);
  EXPECT_LT(RectTransform::Of(name.Owner()).ScreenRect().Max().x,
            game.Find<RectTransform>("Hub/Profile/Level").ScreenRect().x);
}

// On the hub, right of the profile, where it covers no button, the tabs included, nor any words; under a popup, low
// over the tabs, which the popup dims, and clear of the popup's window. Touches pass through it.
TEST(Hub, TheNoticeThatProgressIsNotSavedCoversNeitherThePageNorAPopup) {
  // Declared ahead of the game, so it is destroyed after it and still expects the warning while
  // the game shuts down.
  const ExpectedLog warning("could not be written");
  HubGame game;
  game.FailEverySave();
  const auto overlap = [](Rect a, Rect b) {
    // Rects that share only an edge have an intersection without width or height, which doesn't
    // count as covering.
    const Rect both = Intersection(a, b);
    return both.width > 0 && both.height > 0;
  };
  // Of what a page lies over, nothing is looked at: its backdrop covers it.
  const GameObject* page = nullptr;
  const auto isSeen = [&](const GameObject& object) {
    // With no page set, as on the hub, everything counts. With one set, only what lies in the
    // page, the tab bar or the status bar does. The pointer is captured by reference, so setting
    // it below changes later checks.
    return !page || object.IsWithin(*page) || object.Path().find("/TabBar/") != std::string::npos ||
           object.Path().find("/StatusBar/") != std::string::npos;
  };
  const auto expectClear = [&](std::string_view banner, bool isOverTabs, const std::string& where) {
    // A failed ASSERT leaves this lambda alone, not the test, so the remaining screens are still
    // checked.
    ASSERT_TRUE(game.IsShown(banner)) << where;
    const Rect notice = game.Find<RectTransform>(banner).ScreenRect();
    for (const Button* button : Scenes::Find(kMenuScene)->Root().GetAllInChildren<Button>()) {
      if (!isSeen(button->Owner())) continue;
      if (isOverTabs && button->Owner().Path().find("/TabBar/") != std::string::npos) continue;
      EXPECT_FALSE(overlap(notice, RectTransform::Of(button->Owner()).ScreenRect()))
          << "it covers " << button->Owner().Path() << where;
    }
    for (const Text* text : Scenes::Find(kMenuScene)->Root().GetAllInChildren<Text>()) {
      // Over a popup the words are left out altogether, and of the buttons only the tabs. The
      // banner's own message is skipped too, since it would always overlap the banner.
      if (isOverTabs || text->Value().empty() || text->Owner().IsWithin(game.Find(banner)) || !isSeen(text->Owner()))
        continue;
      EXPECT_FALSE(overlap(notice, RectTransform::Of(text->Owner()).ScreenRect()))
          << "it covers " << text->Owner().Path() << where;
    }
  };
  // The shapes are 9:16, 9:20 and 3:4. The steps after each change come before any rect is read,
  // since the layout has to follow the new size first.
  for (const Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    game.device.SetScreen(screen);
    game.Step(2);
    if (screen.y == 1920) game.Picture("hub_unsaved");
    EXPECT_FALSE(game.IsShown("Unsaved/Banner"));
    const Text& message = game.Find<Text>("Hub/NotSaved/Banner/Message");
    // Keeping clear of the rest isn't enough: the whole message must also fit its own box.
    EXPECT_FALSE(message.LaidOutIn(RectTransform::Of(message.Owner()).LaidOutRect().Size()).Overflows());
    expectClear("Hub/NotSaved/Banner", false, fmt::format(" on the hub at {} by {}", screen.x, screen.y));
  }
  // A tab's page takes its title's place for it, where it hides neither the page nor the tabs.
  for (const char* tab : {"Shop", "Weapons"}) {
    game.Tap(fmt::format("TabBar/{}", tab));
    game.Run(0.4);
    // Set before the checks, since expectClear would otherwise count the hub's buttons behind the
    // page as covered.
    page = &game.Find(fmt::format("{}Screen", tab));
    const std::string banner = fmt::format("{}Screen/NotSaved/Place/Banner", tab);
    for (const Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
      game.device.SetScreen(screen);
      game.Step(2);
      EXPECT_FALSE(game.IsShown("Unsaved/Banner"));
      EXPECT_FALSE(game.IsShown(fmt::format("{}Screen/Header/Title", tab)));
      expectClear(banner, false, fmt::format(" on the {} page at {} by {}", tab, screen.x, screen.y));
    }
    if (std::string_view(tab) == "Shop") game.Picture("shop_unsaved");
  }
  game.Tap("TabBar/Play");
  game.Run(0.4);
  // Back to counting everything, which the check over the daily gifts relies on.
  page = nullptr;
  // The page is closed, so IsShown would be false whatever the title's own switch says.
  // IsActiveSelf reads that switch alone.
  EXPECT_TRUE(game.Find("ShopScreen/Header/Title").IsActiveSelf()) << "the title comes back when the page closes";
  game.Tap("Hub/Daily");
  game.Run(0.4);
  EXPECT_FALSE(game.IsShown("Hub/NotSaved/Banner"));
  // Under a popup another banner takes over from the hub's, so the position has to be read from
  // this one.
  const Rect notice = game.Find<RectTransform>("Unsaved/Banner").ScreenRect();
  EXPECT_FALSE(overlap(notice, game.Find<RectTransform>("DailyRewardPopup/Window").ScreenRect()));
  expectClear("Unsaved/Banner", true, " over the daily gifts");
}

// On a phone 390 points wide, a finger anywhere within 22 points of a balance's "+" reaches that balance.
TEST(Hub, EachBalancesPlusReachesAFingersWidth) {
  HubGame game;
  game.device.SetScreen({390, 844});
  game.Step(2);
  for (const char* balance : {"StatusBar/Coins", "StatusBar/Gems"}) {
    const GameObject& owner = game.Find(balance);
    const Vec2 plus = game.Find<RectTransform>(std::string(balance) + "/Add").ScreenCenter();
    // The last two offsets are corners, about 30 points from the centre, so a round area of 22
    // points would not pass.
    for (const Vec2 offset : {Vec2(-22, 0), Vec2(22, 0), Vec2(0, -22), Vec2(0, 22), Vec2(21, 21), Vec2(-21, -21)}) {
      // The topmost element may be a child of the balance, or there may be none at all, hence the
      // test for null and for being within the owner.
      const GameObject* touched = InterfaceAt(plus + offset);
      EXPECT_TRUE(touched && touched->IsWithin(owner))
          << balance << " at " << offset.x << ", " << offset.y << " gives " << (touched ? touched->Path() : "nothing");
    }
  }
}

TEST(Hub, MidnightRollsTheQuestsOverAndKeepsTheReachedStage) {
  HubGame game([] { ReachStage(3); });
  // Stage 3 in the save is the fourth stage, and the quest counts it as 4.
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("ReachedStage"), 4);
  GameData::AddQuestValue("Battle", 2);
  const int day = GameData::Day();
  DateHelpers::SetTimeOffset(TimeSpan::FromDays(1));
  game.Step(3);
  EXPECT_EQ(GameData::Day(), day + 1);
  // Battles are counted by the day and start again from none. The stage reached is a standing
  // fact, so the new day must begin with it already filled in.
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("Battle"), 0);
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("ReachedStage"), 4);
}

TEST(Hub, MidnightRefreshesAnOpenCalendarAndKeepsTheOpenQuestsTab) {
  HubGame game([] {
    ReachStage(GateOf("screen.quests"));
    GameData::SetDailyRewards_Day(1);
    GameData::SetDailyRewards_LastClaim(DateHelpers::Now());
  });
  const auto passMidnight = [&] {
    // Date drops the time of day: from 15:30 the clock goes to 0:00 of the next day, and a second
    // call goes one full day further.
    game.device.SetLocalTime(game.device.LocalTime().Date() + TimeSpan::FromDays(1));
    game.Step(2);
  };
  game.Tap("Hub/Daily");
  game.Tap("MonthlyRewardPopup/Week");
  game.Run(0.4);
  // Day 1 was claimed just now, so day 2 is the next gift but has to wait. After midnight the same
  // day must lose that mark while the calendar stays open.
  EXPECT_TRUE(game.IsShown("DailyRewardPopup/Day2/Tomorrow"));
  passMidnight();
  EXPECT_TRUE(game.IsShown("DailyRewardPopup/Day2"));
  EXPECT_FALSE(game.IsShown("DailyRewardPopup/Day2/Tomorrow"));
  game.Back();

  GameData::AddQuestValue("Battle", 1000);
  game.Tap("Hub/Quests");
  game.Run(0.4);
  // The rest only means something on the weekly tab, so the test stops here if another one is
  // open.
  ASSERT_EQ(game.Find<QuestsScreen>().CurrentFocus(), QuestsScreen::FocusTarget::Weekly);
  EXPECT_TRUE(game.IsShown("QuestsScreen/Battle/Claim"));
  // Seven midnights include a change of week whatever weekday the test is run on. The progress
  // must then start from 0 with the weekly tab still open.
  for (int day = 0; day < 7; ++day) passMidnight();
  EXPECT_EQ(game.Find<QuestsScreen>().CurrentFocus(), QuestsScreen::FocusTarget::Weekly);
  EXPECT_TRUE(game.TextOf("QuestsScreen/Battle/Progress").starts_with("0/"));
}

TEST(HubTabs, ALockedTabNamesItsStageAndOpensNothing) {
  // The last stage at which the tab is still locked. Its label names the gate plus one, as the
  // screen counts stages from one.
  HubGame game([] { ReachStage(GateOf("screen.worlds") - 1); });
  EXPECT_EQ(game.TextOf("TabBar/Map/Opens"), fmt::format("Stage {}", GateOf("screen.worlds") + 1));
  game.Tap("TabBar/Map");
  EXPECT_FALSE(game.IsShown("WorldMapScreen"));
}

TEST(HubTabs, TheRaisedTabFollowsTheOpenPage) {
  HubGame game([] { ReachStage(15); });
  const auto isRaised = [&](const std::string& tab) {
    // A raised tab is told by its height alone, so the 200 here has to lie between the heights of
    // a resting and a raised tab.
    return game.Find<RectTransform>("TabBar/" + tab).Height() > 200;
  };
  game.Tap("Hub/Island");
  game.Step();
  // The stage picker hides the balances. Going from it straight to the map must close the picker
  // and bring them back.
  EXPECT_FALSE(game.IsShown("StatusBar/Coins"));
  game.Tap("TabBar/Map");
  game.Run(0.6);
  game.Picture("hub_world_map");
  EXPECT_FALSE(game.IsShown("StageScreen"));
  EXPECT_TRUE(game.IsShown("StatusBar/Coins"));
  EXPECT_TRUE(isRaised("Map"));
  EXPECT_FALSE(isRaised("Play"));
  // The road must be filled to 0.605, half way between 0.46 and 0.75.
  EXPECT_NEAR(game.Find<Image>("WorldMapScreen/Road/Fill").FillAmount(), (0.46f + 0.75f) / 2, 0.001f);

  game.Back();
  EXPECT_FALSE(game.IsShown("WorldMapScreen"));
  EXPECT_TRUE(isRaised("Play"));
  // The page has two ways out, Back above and the Play tab here, and both must close it.
  game.Tap("TabBar/Map");
  game.Tap("TabBar/Play");
  EXPECT_FALSE(game.IsShown("WorldMapScreen"));
}

}  // namespace
