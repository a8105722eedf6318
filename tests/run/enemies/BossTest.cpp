/*
 * Plays sections with a boss or a pinata and checks when they can be hurt, what a defeat sets off
 * and how the section goes on. The helpers write the JSON of a boss section and wait through the
 * entrance, so that tests begin with a boss that takes damage. Whether a further section follows
 * decides what happens to a beaten boss, so some tests append an empty one. Damage is dealt
 * directly through TakeDamage, which keeps the numbers exact.
 */
#include "Field.h"
#include "engine/ui/Slider.h"
#include "progress/gamedata/GameData.h"
#include "progress/stages/LevelLayoutSO.h"
#include "run/core/Settings.h"
#include "run/enemies/behaviours/PickableDrops.h"
#include "run/enemies/health/EnemyBossHealth.h"
#include "run/enemies/health/InfiniteHealth.h"
#include "run/enemies/health/PinataHealth.h"

namespace {

using namespace run;
using enum GameEventType;
using support::Field;

// The boss gets exactly 500 health, free of auto balance, and each guard a stack of 3. The tests'
// figures rest on these values.
std::string BossSection(std::string_view boss, int guards) {
  return fmt::format(R"({{"_indicationType": "Boss", "_endCondition": "AllLayoutsDisabled", "_toSpawnPickables": false,
    "_layoutsSettings": [{{"LayoutPrefab": "templates/formations/bosses/{}", "MovementType": "Static",
      "OverrideAutoBalance": true, "HexHealth": 500, "ChildAmount": {},
      "ChildSettings": [{{"StackValue": 3, "Chance": 1}}]}}]}})",
                     boss, guards);
}

// Returns only after the entrance, during which the boss must not be damageable. Hits dealt
// earlier would not count.
EnemyBossHealth& MeetBoss(Field& game) {
  game.UntilEvent(BossSpawned);
  EnemyBossHealth& boss = game.Find<EnemyBossHealth>();
  EXPECT_FALSE(boss.IsDamageable());
  game.UntilEvent(BossEntranceEnded);
  EXPECT_TRUE(boss.IsDamageable());
  return boss;
}

TEST(Boss, TheLastOneFallsWithItsGuardsAndStaysToReportHits) {
  for (const auto& [name, guards] : {std::pair{"Crab", 4}, {"Scarab", 8}, {"Golem", 6}}) {
    // The only section of the stage, which makes this boss the last one.
    Field game(BossSection(name, guards));
    EnemyBossHealth& boss = MeetBoss(game);
    EnemiesLayout& layout = *boss.Owner().GetInParents<EnemiesLayout>();
    EXPECT_EQ(layout.MemberCount(), guards);
    game.Run(1);
    game.Picture(fmt::format("boss_{}", name));

    int flashes = 0, reported = 0;
    boss.TakenDamage.Subscribe(&boss, [&] { ++flashes; });
    boss.DamageTaken().Subscribe(&boss, [&](int damage) { reported += damage; });
    boss.TakeDamage(500);
    // The boss is already beaten by the 500, yet this hit must still be reported, giving 507,
    // without a second BossKilled.
    boss.TakeDamage(7);
    EXPECT_EQ(flashes, 3);
    EXPECT_EQ(reported, 507);
    EXPECT_EQ(game.CountOf(BossKilled), 1);
    EXPECT_TRUE(Field::Stacks(layout).empty());
    EXPECT_EQ(game.Service<IKillCounter>().GetKillPercent(), 1);

    game.UntilEvent(PostBossMinigameStarted);
    EXPECT_TRUE(boss.Owner().IsActive() && boss.IsImmuneToPenetration());
    // Assigns instead of adding, so the 9 expected below is the hit on the collider alone and not
    // part of the earlier sum.
    game.Service<IBossPostCollider>().DamageTaken().Subscribe(&boss, [&](int damage) { reported = damage; });
    game.Find<BossPostColliderHealth>().TakeDamage(9);
    EXPECT_EQ(reported, 9);
    game.Run(3);
    game.Picture(fmt::format("boss_{}_bonus", name));
  }
}

TEST(Boss, AnEarlierOneOutlivesItsGuardsFillsItsBarAndLeavesWhenBeaten) {
  // The empty section behind it makes this boss an earlier one.
  Field game(BossSection("Crab", 2) + ", {}");
  EnemyBossHealth& boss = MeetBoss(game);
  const Slider& bar = *game.Spawn(R"({"Slider": {}, "BossHealthbar": {"_slider": "."}})").Get<Slider>();
  EnemiesLayout& layout = *boss.Owner().GetInParents<EnemiesLayout>();
  // Takes the guards down point by point until they can no longer be damaged. The layout must stay
  // enabled, because the boss is still alive.
  for (EnemyStackHealth* guard : Field::Stacks(layout)) {
    while (guard->IsDamageable()) guard->TakeDamage(1);
  }
  EXPECT_TRUE(layout.IsLayoutEnabled());

  // Leaves 125 of 500, a quarter, which the bar must show as 0.25.
  boss.TakeDamage(boss.CurrentHealth() - 125);
  EXPECT_FLOAT_EQ(bar.NormalizedValue(), 0.25f);
  boss.TakeDamage(125);
  game.Until(
      "the boss to leave", [&] { return !layout.Owner().IsActive(); }, 2);
  game.UntilEvent(SectionStarted, 2, 2);
}

TEST(Boss, PastTheAuthoredStagesItsHealthFollowsTheHerosDamageAndOneThatReturnsIsWeaker) {
  Field game;
  for (const bool isLooped : {false, true}) {
    const int authored = Count(Assets::Find<LevelListSO>("data/LevelList")->LevelLayouts());
    // Stages count from zero here, so authored - 1 is the last one in the list and authored the
    // first one past it.
    GameData::SetStage_Selected(isLooped ? authored : authored - 1);
    const int whole = game.Service<ISettingsManager>().GetCurrentLevelMetaData().BossHealth;
    for (const int health : {whole, whole / 4}) {
      const auto& boss = *game.Form("bosses/Crab", {}, {0, 0, 8}, health).Owner().GetInChildren<EnemyBossHealth>();
      // Past the list the health is 15 times the hero's damage per second, rounded up. A boss
      // formed with a quarter of the stage's health gets a quarter of that, rounded up again: at
      // 10 per second 150, and 38 for the weaker one. Within the list the given health is used as
      // it is.
      const int scaled = CeilToInt(game.Service<IDpsManager>().GetDps() * 15);
      EXPECT_EQ(boss.MaxHealth(),
                isLooped ? (health == whole ? scaled : CeilToInt(static_cast<float>(scaled) / 4)) : health);
    }
  }
}

constexpr const char* kPinataSection = R"({"_hasEndTimer": true, "_endTimerTime": 3, "_toSpawnPickables": false,
  "_endCondition": "AllLayoutsDisabled", "_toDisableWeapons": true,
  "_layoutsSettings": [{"LayoutPrefab": "templates/formations/Pinata", "MovementType": "Static"}]})";

TEST(Pinata, IsHurtOnlyDuringTheCountdownAndSpillsOneMilestoneAHit) {
  Field game(std::string(kPinataSection) + ", {}");
  game.UntilEvent(PinataSpawned);
  PinataHealth& pinata = game.Find<PinataHealth>();
  ASSERT_GT(pinata.MaxHealth(), 10);
  // The countdown has not begun, so this hit must leave the health whole.
  pinata.TakeDamage(5);
  EXPECT_EQ(pinata.CurrentHealth(), pinata.MaxHealth());

  game.UntilEvent(SectionTimerStarted);
  const GameObject& spill = game.Find<SpawnPickablesOnDemand>().Owner();
  // All but one point in a single hit passes many milestones at once, but must spill just one
  // portion, of one or two objects.
  pinata.TakeDamage(pinata.MaxHealth() - 1);
  game.Run(0.2);
  game.Picture("pinata");
  EXPECT_TRUE(spill.ChildCount() == 1 || spill.ChildCount() == 2) << spill.ChildCount();

  pinata.TakeDamage(1);
  EXPECT_EQ(game.CountOf(PinataKilled), 1);
  game.Run(0.6);
  game.Picture("pinata_broken");
  // The final hit spills far more, and all of it must land inside the lane, where it can be
  // collected.
  EXPECT_GE(spill.ChildCount(), 7);
  EXPECT_TRUE(spill.IsWithin(game.Service<ILanesManager>().LaneNormal()));
  game.UntilEvent(SectionStarted, 8, 2);
}

TEST(Pinata, LeavesOnceWhenTimeRunsOut) {
  // Two pinata sections in a row, so that the second can show whether the first left properly.
  Field game(fmt::format("{0}, {0}, {{}}", kPinataSection));
  game.UntilEvent(PinataSpawned);
  PinataHealth& first = game.Find<PinataHealth>();
  int left = 0;
  first.Disabled.Subscribe(&first, [&] { ++left; });
  game.UntilEvent(SectionTimerEnded, 25, 2);
  // By the end of the second countdown the first pinata must have been disabled exactly once,
  // without counting as killed.
  EXPECT_EQ(left, 1);
  EXPECT_EQ(game.CountOf(PinataKilled), 0);
  // The service must no longer point to the pinata that left.
  EXPECT_NE(&game.Service<IPinataHealth>(), &first);
}

}  // namespace
