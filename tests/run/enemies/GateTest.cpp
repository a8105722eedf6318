/*
 * The tests follow a gate from its spawn to the reward it gives. Gate builds a damageable gate for
 * the blaster, Bar reaches the health bar that shots fill, and Value reads the text a player would
 * see. Most tests fill bars and interact by direct calls, and others let the hero or real shots do
 * it. Results are read from the stats manager, so the weapon's stats must be registered before a
 * gate is taken.
 */
#include "Field.h"
#include "engine/graphics/WorldText.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/IStatsManager.h"
#include "run/core/Screens.h"
#include "run/enemies/gates/DamageableInteractableGate.h"
#include "run/enemies/gates/MultiplyingGate.h"
#include "run/enemies/health/InfiniteHealth.h"

namespace {

using namespace run;
using support::Field;

// Field starts at stage 0 by default, where a gate stays positive even with a negative chance of
// 1. This stage lets that chance take effect.
constexpr int kStageWithNegativeGates = 11;

/// A gate for the blaster, with those fields changed. Its bar is filled by any one hit.
DamageableInteractableGate& Gate(Field& game, std::string_view kind, std::string_view fields = "") {
  // The kind fills both the template path and the component name, so the two must agree. The
  // fields are pasted in as they are and have to be valid JSON members; an empty text gives an
  // empty object.
  GameObject& object = game.Spawn(fmt::format(
      R"({{"extends": "templates/gates/{0}", "position": [0, 0, 2], "DamageableGate{0}": {{{1}}}}})", kind, fields));
  const WeaponDataSO& blaster = *WeaponDataSO::NaiveGetWeaponData(WeaponType::Basic);
  game.Service<IStatsManager>().AddNewWeaponStats(blaster);
  object.Get<DamageableInteractableGate>()->Init(blaster, {.Health = 1});
  return *object.Get<DamageableInteractableGate>();
}

InfiniteHealth& Bar(const Component& gate) { return *gate.Owner().GetInChildren<InfiniteHealth>(); }
std::string Value(const Component& gate) { return gate.Owner().Find("Value")->Get<WorldText>()->Text(); }

TEST(Gate, GrowsWithEachFillUpToItsCapAndGivesItsValueOnce) {
  struct Case {
    const char* kind;
    std::vector<std::string> values;
    WeaponStatType stat;
    float added;
  };
  const Case cases[] = {
      // A value of 0 carries the plus sign too; only a negative one goes without.
      {"Amount", {"+0", "+1"}, WeaponStatType::AmountPerShot, 1},
      {"Firerate", {"+5%", "+10%", "+15%", "+20%"}, WeaponStatType::ReloadDuration, -0.2f},
      {"Damage", {"+10%", "+20%", "+30%", "+40%"}, WeaponStatType::Damage, 0.4f},
  };
  // Negative gates are not open yet.
  Field game;
  // The negative chance is set to 1 on purpose: at this stage it must have no effect, so the
  // values start at or above zero.
  for (const Case& each : cases) {
    DamageableInteractableGate& gate = Gate(game, each.kind, R"("_chanceStartNegative": 1)");
    std::vector<std::string> values{Value(gate)};
    // The bar stops being damageable at the cap, which ends the loop. The bound of 9 keeps a gate
    // that never reaches its cap from looping forever.
    while (Bar(gate).IsDamageable() && values.size() < 9) {
      // However large the hit, it may fill the bar just once: 1000 damage moves the fire rate gate
      // from +5% to +10%, not straight to +20%.
      Bar(gate).TakeDamage(1000);
      values.push_back(Value(gate));
    }
    EXPECT_EQ(values, each.values);
    EXPECT_TRUE(gate.Owner().Find("Max")->IsActive());
    gate.OnInteractWithPlayer();
    // The second touch must add nothing. A fire rate of +20% is stored as -0.2 on the reload
    // duration, and a double reward would show as -0.4.
    gate.OnInteractWithPlayer();
    EXPECT_FLOAT_EQ(game.Service<IStatsManager>().GetStatValue(WeaponType::Basic, each.stat, 0), each.added);
  }
}

TEST(Gate, ANegativeOneLeavesOneProjectileAndOnePointOfDamage) {
  Field game(Field::kEmptyRoad, kStageWithNegativeGates);
  IStatsManager& stats = game.Service<IStatsManager>();
  const std::string negative = R"("_chanceStartNegative": 1, "_startingValueNegative": -20)";
  stats.AddStats({{WeaponType::Basic, WeaponStatType::AmountPerShot, 2}});
  DamageableInteractableGate& amount = Gate(game, "Amount", negative);
  // Both gates are made while the hero has two extra projectiles. The asked -20 is limited to -2
  // at that moment, so the second gate still holds its -2 when the first has already taken
  // everything, and must not push the stat below 0.
  DamageableInteractableGate& another = Gate(game, "Amount", negative);
  EXPECT_EQ(Value(amount), "-2");
  amount.OnInteractWithPlayer();
  another.OnInteractWithPlayer();
  EXPECT_EQ(stats.GetStatValue(WeaponType::Basic, WeaponStatType::AmountPerShot, 9), 0);

  const std::string inPoints = negative + R"(, "_minWeaponDamageToConvertToPercentage": 100)";
  // All three gates exist before the first is taken, so later ones hold values computed for
  // stronger damage. The first two have the threshold of 100 and the last does not, and damage
  // must stay at 1 after each.
  for (DamageableInteractableGate* gate :
       {&Gate(game, "Damage", inPoints), &Gate(game, "Damage", inPoints), &Gate(game, "Damage", negative)}) {
    gate->OnInteractWithPlayer();
    EXPECT_EQ(stats.GetProjectileDamage(WeaponType::Basic).Damage.Value, 1);
  }
}

// Five are asked for but three come, one for each stat. Gates are told apart by type name, so a
// repeated kind would make the set smaller than the list.
TEST(Gate, ARowOffersEachStatOfAWeaponOnce) {
  Field game;
  std::set<std::string_view> kinds;
  const auto gates = game.Form("StatGates", Field::Many(5)).Owner().GetAllInChildren<InteractableGate>();
  for (const InteractableGate* gate : gates) kinds.insert(gate->TypeName());
  EXPECT_EQ(gates.size(), 3u);
  EXPECT_EQ(kinds.size(), 3u);
}

TEST(Gate, AHeroBetweenTwoTakesOnlyOne) {
  Field game;
  EnemiesLayout& row = game.Form("StatGates", Field::Many(2), {0, 0, -2});
  int taken = 0;
  for (InteractableGate* gate : row.Owner().GetAllInChildren<InteractableGate>()) {
    // Halving the distances brings both gates close enough to touch the hero at once. Taking
    // either one must then retire the whole row.
    gate->Owner().SetLocalPosition(gate->Owner().LocalPosition() * 0.5f);
    gate->Interacted.Subscribe(gate, [&] { ++taken; });
  }
  game.RunGameTime(0.2f);
  EXPECT_EQ(taken, 1);
  EXPECT_FALSE(row.Owner().IsActive());
}

TEST(Gate, TheHealthGateHealsAndTheUpgradeGateOffersCards) {
  Field game;
  game.RunGameTime(2);
  IPlayerHealth& hero = game.Service<IPlayerHealth>();
  // The hit of 2 leaves room to heal, and the gate gives back 1, so the hero ends one short of the
  // maximum.
  hero.TakeDamage(2);
  game.Form("HealthGate", {}, {0, 0, -2});
  game.RunGameTime(0.2f);
  EXPECT_EQ(hero.CurrentHealth(), hero.CurrentMaxHealth() - 1);

  game.Form("UpgradeGate", {}, {0, 0, -2});
  game.Until(
      "the cards", [&] { return game.Service<IRandomUpgradesScreen>().IsOpenOrJustClosed(); }, 1);
}

TEST(Gate, RealShotsFillABarAndAreMultiplied) {
  Field game;
  const DamageableInteractableGate& gate = Gate(game, "Firerate");
  int splits = 0;
  // The doubler stands at z 0, between the hero at -2 and the gate at 2, so the shots have to pass
  // it on their way to the bar.
  auto& doubler = *game.Form("DoubleGate", {}, {0, 0, 0}).Owner().GetInChildren<MultiplyingGate>();
  doubler.Interacted.Subscribe(&doubler, [&] { ++splits; });
  game.Press({0.5f, 0.3f});
  // The value 20 is the fire rate cap. The splits are counted as well because unmultiplied shots
  // might also reach it.
  game.Until(
      "the gate to reach its cap", [&] { return gate.CurrentValue() == 20; }, 3);
  EXPECT_GT(splits, 0);
}

TEST(Gate, EachKindIsToldApartAtAGlance) {
  Field game(Field::kEmptyRoad, kStageWithNegativeGates);
  game.Form("ChoiceGates", {}, {0, 0, 3.4f});
  game.Form("DoubleGate", {}, {-1.22f, 0, 1.7f});
  DamageableInteractableGate& full = Gate(game, "Amount");
  // With ten times the health, 6 damage leaves this bar partly filled, whereas the single hit on
  // the amount gate takes that one to its cap. The picture thus shows a full, a half-way and a
  // negative gate.
  DamageableInteractableGate& good = Gate(game, "Damage", R"("_healthMultiplier": 10)");
  DamageableInteractableGate& bad = Gate(game, "Firerate", R"("_chanceStartNegative": 1)");
  full.Owner().SetPosition({1.22f, 0, 1.7f});
  good.Owner().SetPosition({-1.22f, 0, 0});
  bad.Owner().SetPosition({1.22f, 0, 0});
  Bar(full).TakeDamage(100);
  Bar(good).TakeDamage(6);
  game.Run(0.5);
  EXPECT_EQ(Value(bad), "-10%");
  game.Picture("gates");
}

}  // namespace
