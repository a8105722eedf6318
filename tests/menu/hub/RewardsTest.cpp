/*
 * Checks what rewards pay and how they are shown: the reward popup with its coins flying in, the
 * stage summary, the level-up popup and the draw of gear. Showing a popup is what pays, so the
 * tests call Show directly and compare the balances before and after. A currency has two values:
 * the stored one changes at once, while the shown one follows the coins as they land and has to
 * meet it in the end. Where sums are checked, the tables are overlaid with small numbers that can
 * be worked out by hand.
 */
#include <set>

#include "HubFixture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/app/LevelLoader.h"
#include "menu/hub/Popup_LevelUp.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/Popup_StageSummary.h"
#include "progress/stages/Stages.h"

namespace {

using namespace menu;
using namespace support;

RewardData CoinReward(int amount) { return {RewardType::Currency, kCoinsId, nullptr, amount}; }

TEST(HubRewards, CoinsAreStoredAtOnceAndCountedUpAsTheyLand) {
  HubGame game([] { GameData::Currency_Coins()->SetValue(1200); });
  game.Find<Popup_Reward>().Show(CoinReward(500));
  EXPECT_EQ(Coins(), 1700);
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("CoinsEarned"), 500);
  game.Run(0.7);
  EXPECT_EQ(game.TextOf("StatusBar/Coins"), "1,200");
  game.Picture("hub_reward");

  std::vector<int> shown;
  float largestIcon = 0;
  // The condition doubles as a probe: it notes the shown balance and the icon's size each time it
  // is asked, until no coin is left in the air.
  game.Until("the last coin", [&] {
    shown.push_back(GameData::Currency_Coins()->GetValue());
    largestIcon = std::max(largestIcon, game.Find("StatusBar/Coins/Icon").LocalScale().x);
    return game.Find("FlyIns").ChildCount() == 0;
  });
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  // A value strictly between the two proves that the balance climbs in steps and doesn't jump at
  // the end.
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](int value) { return value > 1200 && value < 1700; }));
  EXPECT_GT(largestIcon, 1.2f);
  game.Run(0.2);
  EXPECT_EQ(game.TextOf("StatusBar/Coins"), "1,700");
  EXPECT_EQ(game.Find("StatusBar/Coins/Icon").LocalScale().x, 1);
}

TEST(HubRewards, TheShownBalanceIsReleasedHoweverAFlyInEnds) {
  // The menu is unloaded before the coins set off, on their way and late in the flight. Coins that
  // never land must not leave the shown balance short of the 500 stored.
  for (const double flown : {0.0, 0.5, 1.1}) {
    HubGame game;
    game.Find<Popup_Reward>().Show(CoinReward(500));
    game.Run(flown);
    Scenes::Unload(kMenuScene);
    game.Step();
    EXPECT_EQ(GameData::Currency_Coins()->GetValue(), 500) << "left after " << flown;
  }
  HubGame game;
  game.Find<Popup_Reward>().Show(CoinReward(500));
  // An empty list takes the place of the first one's row before its coins have started from it.
  game.Find<Popup_Reward>().Show(std::vector<RewardData>{});
  game.Run(0.3);
  EXPECT_EQ(GameData::Currency_Coins()->GetValue(), 500) << "its row went before it started";
}

TEST(HubRewards, EveryRewardGetsARowButOnlyCoinsGemsAndExperienceAreGranted) {
  HubGame game;
  // Just enough for levels 2 and 3, with 4 left over, so the result must be level 3 with 4
  // experience.
  const int experience = GameData::GetExpForLevel(2) + GameData::GetExpForLevel(3) + 4;
  std::vector<RewardData> rewards{CoinReward(1),
                                  CoinReward(20),
                                  {RewardType::Currency, kGemsId, nullptr, 3},
                                  {RewardType::Exp, "", nullptr, experience},
                                  {RewardType::Currency, kHeroShardsId, GameData::Currency_Hero()->GetIcon(), 9},
                                  {RewardType::Other, "", nullptr, 1}};
  game.Find<Popup_Reward>().Show(rewards);
  game.Run(2);
  game.Picture("hub_reward_many");
  EXPECT_EQ(game.TextOf("StatusBar/Coins"), "21");
  EXPECT_EQ(Gems(), 3);
  // The popup shows the 9 hero shards but doesn't add them.
  EXPECT_EQ(GameData::Currency_Hero()->GetValue(), 0);
  EXPECT_EQ(GameData::Player_Level(), 3);
  EXPECT_EQ(GameData::Player_Exp(), 4);

  const GameObject& rows = game.Find("RewardPopup/Items");
  // Child 0 belongs to no reward, so the six rewards are children 1 to 6, in the order given.
  EXPECT_TRUE(rows.Child(1).GetInChildren<Text>()->IsEnabled());
  EXPECT_FALSE(rows.Child(6).GetInChildren<Text>()->IsEnabled());
  const Image& unknown = *rows.Child(6).Find("Icon")->Get<Image>();
  EXPECT_FALSE(unknown.IsEnabled()) << "a prize of no known kind has no icon";

  const auto& list = game.Find<RectTransform>("RewardPopup/Rewards");
  // Five rewards fit on a line and each further line adds 180: 6 rewards make 212 + 180 = 392.
  // Forty would need eight lines and 1472, so the list stops growing at 480.
  for (const auto& [count, height] : {std::pair{0, 212}, {5, 212}, {6, 392}, {40, 480}}) {
    game.Find<Popup_Reward>().Show(std::vector<RewardData>(count));
    game.Step();
    EXPECT_EQ(rows.ChildCount(), count + 1);
    EXPECT_EQ(list.Height(), height) << count;
  }
}

TEST(HubRewards, TheSummaryScalesWithTheStageAndAFirstClearAndPaysOnce) {
  HubGame game({}, R"("FirstClearFactor": 2, "GameplayLevelFactor": 1.5,
      "GameplayRewards": [{"Type": "Currency", "Id": "currency.coins", "Amount": 25}],
      "GameplayOptoinalRewrads": [{"Weight": 100, "Reward": {"Type": "Currency", "Id": "currency.gems", "Amount": 1}},
                                  {"Weight": 0, "Reward": {"Type": "Currency", "Id": "currency.gems", "Amount": 99}}])");
  const struct {
    GameData::PendingStageCompletedData run;
    int coins, gems;
  } cases[] = {{{true, true, true, 4}, 300, 12}, {{true, true, false, 4}, 150, 6}, {{true, false, false, 4}, 150, 6},
               {{true, true, true, 0}, 50, 2},   {{true, true, false, 1}, 37, 1},  {{false, true, true, 4}, 0, 0}};
  for (const auto& [run, coins, gems] : cases) {
    const int coinsBefore = Coins(), gemsBefore = Gems();
    GameData::SetStage_Pending(run);
    game.Find<Popup_StageSummary>().Show(run);
    EXPECT_EQ(Coins() - coinsBefore, coins);
    EXPECT_EQ(Gems() - gemsBefore, gems);
    // The mark is cleared as the summary pays, which keeps a restart from paying for the same run
    // again.
    EXPECT_FALSE(GameData::Stage_Pending().IsWaiting);
  }
}

/// Experience that has been granted in all, counting what the levels reached have used up.
int ExperienceEver() {
  int total = GameData::Player_Exp();
  // Level 1 is where a player starts, so it has used up nothing. At level 3 with 4 left, the total
  // is 4 and the costs of levels 2 and 3.
  for (int level = 2; level <= GameData::Player_Level(); ++level) total += GameData::GetExpForLevel(level);
  return total;
}

// A later stage is a harder one, so its summary must never pay less. The prizes drawn by chance are left out, so that
// each stage's pay is exact.
TEST(HubRewards, NoStagesSummaryPaysLessThanAnEarlierStagesOnTheSameKindOfRun) {
  HubGame game({}, R"("GameplayOptoinalRewrads": [])");
  const int stages = Count(Assets::Find<Stages>("data/Stages")->StagesInformation);
  using Pay = std::array<int, 3>;
  const auto total = [] { return Pay{Coins(), Gems(), ExperienceEver()}; };
  const auto describe = [](const Pay& pay) {
    return fmt::format("{} coins, {} gems and {} experience", pay[0], pay[1], pay[2]);
  };
  const struct {
    const char* kind;
    bool isWin, firstClear;
  } kinds[] = {{"a first clear", true, true}, {"a won replay", true, false}, {"a loss", false, false}};
  for (const auto& [kind, isWin, firstClear] : kinds) {
    // Reset for each kind: a replay is measured against replays, not against first clears.
    Pay earlier{};
    for (int stage = 0; stage < stages; ++stage) {
      const Pay before = total();
      game.Find<Popup_StageSummary>().Show({true, isWin, firstClear, stage});
      const Pay after = total();
      // Balances carry over from stage to stage, so the pay is the difference. Player_Exp would
      // drop when a level is gained, which is why ExperienceEver is used for the third figure.
      const Pay paid{after[0] - before[0], after[1] - before[1], after[2] - before[2]};
      EXPECT_TRUE(paid[0] >= earlier[0] && paid[1] >= earlier[1] && paid[2] >= earlier[2])
          << kind << " of stage " << stage + 1 << " pays " << describe(paid) << ", the one before "
          << describe(earlier);
      earlier = paid;
    }
  }
}

TEST(HubRewards, ALevelPaysItsListedRewardsOrTheGrowingDefault) {
  Game game(Game::Setup{.prepareDevice = [](platform::HeadlessPlatform& device) {
    device.SetAsset("data/LevelsData.json", R"({"type": "LevelsData", "DefaultRewardMultiplier": 1.5,
        "DefaultReward": {"Rewards": [{"Type": "Currency", "Id": "currency.coins", "Amount": 100}]},
        "LevelsRewards": [{}, {"Rewards": [{"Type": "Currency", "Id": "currency.coins", "Amount": 7}]}, {}]})");
  }});
  game.EnterMenu();
  // The list starts at level 2, so level 3 finds the 7 coins. An empty entry, or a level past the
  // end, takes the default, which grows by half of 100 for each level after 2: level 4 pays 200
  // and level 7 pays 350. Level 0 pays nothing and opens no popup.
  for (const auto& [level, coins] : {std::pair{0, 0}, {2, 100}, {3, 7}, {4, 200}, {7, 350}}) {
    const int before = Coins();
    game.Find<Popup_LevelUp>().Show(level);
    EXPECT_EQ(Coins() - before, coins) << "level " << level;
    EXPECT_EQ(game.IsShown("LevelUpPopup"), coins > 0);
  }
}

TEST(HubRewards, EachRankDrawsOnlyItsOwnGearQualities) {
  const Game game;
  const std::pair<const char*, std::set<int>> cases[] = {
      {"low", {0, 1, 2}}, {"mid", {0, 1, 2, 3}}, {"high", {1, 2, 3}}, {"other", {0}}};
  for (const auto& [rank, qualities] : cases) {
    std::set<int> drawn;
    // The sets must be equal, so each quality of a rank has to turn up as well as no other. That
    // takes many draws: one with a chance of 5% is missed in all 300 about twice in ten million
    // tries.
    for (int i = 0; i < 300; ++i) drawn.insert(Popup_Reward::GenerateGearQuality(rank));
    EXPECT_EQ(drawn, qualities) << rank;
  }
}

}  // namespace
