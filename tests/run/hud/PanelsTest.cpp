/*
 * Plays runs through RunDriver and reads the HUD back as text, bar shares, visibility and coins
 * gained. A test writes its sections as JSON or raises events itself, waits for the event that
 * starts the panel, then moves time on to just before or just after a visible change, so the times
 * only make sense as a chain. The boss tests go through MeetTheBoss and then ReachTheBonus, in
 * that order, because the second kills the boss that the first waited for. After that they feed
 * the meter by calling the DamageTaken signal directly.
 */
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/Damage.h"
#include "run/core/Player.h"
#include "run/hud/HudRun.h"
#include "run/hud/PostBossMilestone.h"

namespace {

using namespace run;
using namespace support;
using enum GameEventType;

constexpr const char* kEmptyRush =
    R"({"_indicationType": "StackRush", "_hasEndTimer": true, "_toSpawnPickables": false})";
constexpr const char* kLoneBoss =
    R"({"_indicationType": "Boss", "_endCondition": "ByScript", "_toSpawnPickables": false,
  "_isPlayerInvulnerable": true, "_layoutsSettings": [{"LayoutPrefab": "templates/formations/bosses/Crab",
  "MovementType": "Static", "OverrideAutoBalance": true, "UseBossHealth": true}]})";

// The reference cast throws std::bad_cast when the target is not also an IDamageable, so a wrong
// target fails the test instead of passing unhurt.
void Hit(IEnemyBoss& target, int damage) { dynamic_cast<IDamageable&>(target).TakeDamage(damage); }

/// With the finger lifted, so that only the test does damage.
IEnemyBoss& MeetTheBoss(RunDriver& game) {
  game.Start();
  game.Lift();
  game.UntilEvent(BossEntranceEnded);
  game.Run(0.5);
  // The value is dereferenced unchecked, so the wait for BossEntranceEnded has to come first.
  return *game.Service<BossContainer>().Boss().Value();
}

void ReachTheBonus(RunDriver& game, IEnemyBoss& boss) {
  // Hitting for the health that is left kills in one blow, whatever damage the test did before.
  Hit(boss, boss.CurrentHealth());
  game.UntilEvent(PostBossMinigameStarted);
  game.Run(0.5);
}

TEST(HudPanels, ATimerRoundsUpAndLeavesASecondAfterItsEnd) {
  RunDriver game(QuietRun(R"({"_hasEndTimer": true, "_endTimerTime": 2.5})"));
  game.Start();
  game.UntilEvent(SectionTimerStarted);
  // 2.5 seconds round up to 3. After 0.6 more there are 1.9 left, which show as 2.
  EXPECT_EQ(game.TextOf("Timers/Timer"), "3s");
  game.RunGameTime(0.6);
  EXPECT_EQ(game.TextOf("Timers/Timer"), "2s");
  game.Picture("hud_timer");
  game.UntilEvent(SectionTimerEnded);
  // 0.9 seconds past the end the text still stands at zero. The 0.2 below make it 1.1, and by then
  // it is gone.
  game.RunGameTime(0.9);
  EXPECT_EQ(game.TextOf("Timers/Timer"), "0s");
  game.RunGameTime(0.2);
  EXPECT_FALSE(game.IsShown("Timers/Timer"));
}

TEST(HudPanels, ARushPaysAtItsMarksButNotOnceItHasFailedOrIsHidden) {
  struct Case {
    const char* name;
    void (*interrupt)(RunDriver&);
    int coins;
  };
  // The interruption comes when the first 10 coins are already paid, so a failed or hidden rush
  // keeps those and loses the 15 and 25 still to come.
  const Case cases[] = {
      {"held out", [](RunDriver&) {}, 10 + 15 + 25},
      {"failed", [](RunDriver& game) { game.Raise(StackRushFailed); }, 10},
      {"hidden", [](RunDriver& game) { game.Find("RushPanel").SetActive(false); }, 10},
  };
  for (const Case& each : cases) {
    // The doubled braces come out as a plain {} section, so the rush is not the last one of the
    // run.
    RunDriver game(QuietRun(fmt::format("{}, {{}}", kEmptyRush)));
    game.Start();
    game.Lift();
    game.UntilEvent(SectionTimerStarted);
    // The times add up from the start of the timer: nothing is paid at 2.9 seconds, 10 coins at
    // 4.8, and the end is judged at 11.3.
    game.RunGameTime(2.9);
    EXPECT_EQ(GainedCoins(game), 0);
    // Just short of the second mark.
    game.RunGameTime(1.9);
    EXPECT_EQ(GainedCoins(game), 10);
    EXPECT_NEAR(BarShare(game, "RushPanel/Bar"), 0.4, 0.001);
    each.interrupt(game);
    game.RunGameTime(6.5);
    EXPECT_EQ(GainedCoins(game), each.coins) << each.name;
    EXPECT_FALSE(game.IsShown("RushPanel")) << each.name;
  }
}

TEST(HudPanels, ThePinataPanelFollowsEachPinataInTurn) {
  RunDriver game(QuietRun(R"("data/sections/PinataParty", "data/sections/PinataParty", {})"));
  game.Start();
  game.Lift();
  for (const int pinata : {1, 2}) {
    // The loop value is also the number of timer starts to wait for, so the second pass is not
    // satisfied by the start of the first pinata.
    game.UntilEvent(SectionTimerStarted, 20, pinata);
    IPinataHealth& health = game.Service<IPinataHealth>();
    Hit(health, health.MaxHealth() / 2);
    game.RunGameTime(0.5);
    EXPECT_TRUE(game.IsShown("PinataPanel"));
    EXPECT_NEAR(BarShare(game, "PinataPanel/Bar"), 0.5, 0.02) << pinata;
    // About half the health is left, so a blow of the full amount is sure to finish it.
    Hit(health, health.MaxHealth());
    game.RunGameTime(1.1);
    EXPECT_FALSE(game.IsShown("PinataPanel"));
  }
}

TEST(HudPanels, TheBossBarGivesWayToTheBonusMeterAndItsCountdown) {
  RunDriver game(QuietRun(kLoneBoss));
  IEnemyBoss& boss = MeetTheBoss(game);
  Hit(boss, 400);
  // A bar at 0.6 after 400 damage means that the boss began with 1000.
  EXPECT_NEAR(BarShare(game, "BossPanel/Health/Bar"), 0.6, 0.001);
  EXPECT_FALSE(game.IsShown("Hud/Progress"));
  game.Picture("hud_boss");

  ReachTheBonus(game, boss);
  EXPECT_FALSE(game.IsShown("BossPanel/Health"));
  EXPECT_TRUE(game.IsShown("BonusMeter"));
  game.Picture("hud_bonus");
  game.RunGameTime(2);
  EXPECT_FALSE(game.IsShown("Banners/Countdown"));
  // The signal is called by hand, with no shot involved. 185 stays below the 250 at which the
  // meter is full, so the countdown is seen on a meter still filling.
  game.Service<IBossPostCollider>().DamageTaken()(185);
  for (const std::string number : {"3", "2", "1", "0"}) {
    game.RunGameTime(1);
    EXPECT_EQ(game.TextOf("Banners/Countdown"), number);
    EXPECT_EQ(game.TextOf("Banners/Countdown/Caption"), "ENDS IN") << "a bare number reads as a score";
    if (number == "3") game.Picture("hud_bonus_countdown");
  }
}

TEST(HudPanels, ABossKilledBeforeItsBarIsUpStillLeadsToTheBonusMeter) {
  RunDriver game(QuietRun());
  game.Start();
  // The three events follow each other with no time between them, so the boss panel never gets a
  // frame in which to appear.
  for (const GameEventType event : {BossSpawned, BossKilled, PostBossMinigameStarted}) game.Raise(event);
  game.RunGameTime(2.5);
  EXPECT_TRUE(game.IsShown("BonusMeter"));
  EXPECT_FALSE(game.IsShown("BossPanel/Health"));
}

TEST(HudPanels, TheBonusMeterPaysEachPrizeOnceAndStartsOverWhenFull) {
  RunDriver game(QuietRun(kLoneBoss));
  ReachTheBonus(game, MeetTheBoss(game));
  const IRewardsInventory& gains = game.Service<IRewardsInventory>();
  // Adds up money, skill tree points and cards, so that a payment of whichever kind shows as a
  // change.
  const auto worth = [&] {
    int sum = gains.GetGainedMoney() + gains.GetGainedSkillTree();
    for (const auto& cards : gains.GetGainedCards()) sum += cards.second;
    return sum;
  };
  Signal<int>& damage = game.Service<IBossPostCollider>().DamageTaken();
  const auto& bar = game.Find<Slider>("BonusMeter/Bar");
  const auto& fill = game.Find<Image>("BonusMeter/Fill");
  // The loop below counts on this maximum: points 1 to 249 never fill the bar.
  ASSERT_EQ(bar.MaxValue(), 250);

  for (int round = 0; round < 20; ++round) {
    // Looked up again in each round, since the meter starts over in between. The index below needs
    // them in the order of their values.
    const auto prizes = game.Find("BonusMeter").GetAllInChildren<PostBossMilestone>();
    int payments = 0;
    for (int point = 1; point < 250; ++point) {
      const int before = worth();
      damage(1);
      if (worth() == before) continue;
      ASSERT_LT(payments, Count(prizes));
      // One point is 1/250, or 0.004 of the bar, so the tolerance of 0.005 lets a prize pay at
      // most one point away from its mark.
      EXPECT_NEAR(prizes[payments++]->Value(), bar.NormalizedValue(), 0.005);
    }
    EXPECT_EQ(payments, Count(prizes));

    const Color color = fill.Color();
    const int coins = gains.GetGainedMoney();
    // 249 points and 600 more would fill the bar three times and leave 99. It reads 0 below, so
    // what goes beyond the end is dropped.
    damage(600);
    EXPECT_GE(gains.GetGainedMoney(), coins + 10);
    EXPECT_EQ(bar.Value(), 0);
    // The track takes over the colour that the fill had, and the fill gets another.
    EXPECT_EQ(game.Find<Image>("BonusMeter/Track").Color(), color);
    EXPECT_NE(fill.Color(), color);
  }
  EXPECT_GT(gains.GetGainedSkillTree(), 0);
  EXPECT_GT(gains.GetGainedCards().Count(), 0);
}

TEST(HudPanels, WithNoWeaponUnlockedTheBonusMeterOffersNoCards) {
  std::string locks;
  for (const WeaponType type : WeaponDataSO::UPGRADEABLE_WEAPONS) {
    // Each entry ends in a comma, because the hero.square entry is always written after them and
    // closes the list.
    locks += fmt::format(R"({{"Id": "weapon.{}", "GateType": "Stage", "Value": 9}},)", EnumName(type));
  }
  RunDriver::Setup setup = QuietRun(kLoneBoss);
  setup.content["data/FeaturesSettings"] =
      fmt::format(R"({{"type": "FeaturesSettings", "Settings": [{} {{"Id": "hero.square"}}]}})", locks);
  RunDriver game(setup);
  ReachTheBonus(game, MeetTheBoss(game));
  // 600 is more than the 250 of a whole meter, so each call completes one round.
  for (int round = 0; round < 20; ++round) game.Service<IBossPostCollider>().DamageTaken()(600);
  EXPECT_EQ(game.Service<IRewardsInventory>().GetGainedCards().Count(), 0);
  EXPECT_GT(GainedCoins(game), 20 * 19);
}

}  // namespace
