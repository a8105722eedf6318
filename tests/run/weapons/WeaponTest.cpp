/*
 * Checks when a weapon attacks, by counting AttackStarted over stretches of play. FireLoop arms a
 * weapon with a given trigger, and AttacksAfter() plays on and returns the count since it was last
 * asked, so each expectation covers only its own stretch. Tests steer the weapon through the
 * finger, the clock, the bus and the fields of the bound hero and screens. The last test starts
 * whole runs instead, to see how a weapon that cannot be carried is reported.
 */
#include "run/core/Weapon.h"

#include "run/weapons/FiringRange.h"
#include "run/weapons/JuiceManager.h"
#include "support/Run.h"

namespace run {
namespace {

// Adds nothing to Weapon, so the tests see the base class's own loop of triggers and cooldowns.
class BlankWeapon final : public Weapon {};
REGISTER(BlankWeapon)

constexpr Vec2 kAnywhere{0.5f};

class FireLoop : public FiringRange {
 protected:
  /// A weapon with a cooldown of one second. What it fires on starting is not counted.
  Weapon& Arm(std::string_view trigger, bool isSuper = false) {
    WriteWeapon(WeaponType::Basic, fmt::format(R"("_triggerType": "{}", "_isSuperWeapon": {}, "_reloadDuration": 1,
        "_reloadDurationMin": 0.1)",
                                               trigger, isSuper));
    Weapon& weapon = game.Spawn<Weapon>(R"({"BlankWeapon": {"_dataWeapon": "data/weapons/Basic"}})");
    game.Step();
    // Subscribed after the first step, which keeps the starting attack out of the count: a timed
    // weapon then gives 5 in 5.5 seconds, not 6.
    weapon.AttackStarted.Subscribe(&hero, [this] { ++_attacks; });
    return weapon;
  }
  /// Since the last call.
  int AttacksAfter(double seconds) {
    game.Run(seconds);
    return std::exchange(_attacks, 0);
  }

 private:
  int _attacks = 0;
};

TEST_F(FireLoop, ATimedWeaponKeepsOneChainOfAttacksThroughJumps) {
  Arm("EveryNSeconds");
  EXPECT_EQ(AttacksAfter(5.5), 5);
  for (int jump = 0; jump < 3; ++jump) {
    hero.isDisabled.SetValue(true);
    EXPECT_EQ(AttacksAfter(0.1), 0);
    hero.isDisabled.SetValue(false);
    EXPECT_EQ(AttacksAfter(0.1), 1);
  }
  // The last jump's attack came about 0.1 seconds ago, so 5.4 more seconds hold attacks 1 to 5
  // after it. A chain left running by an earlier jump would add to them.
  EXPECT_EQ(AttacksAfter(5.4), 5);
}

TEST_F(FireLoop, AHeldWeaponFiresWhileTheFingerIsDownAndTheClockRuns) {
  Arm("OnFingerHold");
  EXPECT_EQ(AttacksAfter(2), 0);
  game.Press(kAnywhere);
  // One attack at the press and one after each full second: 0, 1 and 2.
  EXPECT_EQ(AttacksAfter(2.3), 3);
  game.Lift();
  game.Press(kAnywhere);
  EXPECT_EQ(AttacksAfter(0.1), 0) << "tapping does not beat the cooldown";
  GameClock::Pause();
  EXPECT_EQ(AttacksAfter(2), 0);
  GameClock::Resume();
  hero.isDisabled.SetValue(true);
  EXPECT_EQ(AttacksAfter(2), 0);
  hero.isDisabled.SetValue(false);
  // Lifted only after the weapons are back, so the finger is still down for one attack and the 3
  // seconds that follow add none.
  game.Lift();
  EXPECT_EQ(AttacksAfter(3), 1);
}

TEST_F(FireLoop, ASuperWeaponChargesOnceUnderTheFingerAndFiresOnRelease) {
  Weapon& weapon = Arm("OnFingerRelease", true);
  int announced = 0;
  bus.RegisterListener(GameEventType::SuperWeaponAttackStarted, &hero, [&] { ++announced; });
  game.Run(2);
  game.Press(kAnywhere);
  game.Run(0.6);
  game.Lift();
  EXPECT_EQ(AttacksAfter(1), 0);
  // Only the 0.6 seconds under the finger count, not the 2 before the press or the 1 after the
  // release.
  EXPECT_NEAR(weapon.CooldownElapsed(), 0.6, 0.05);

  GameClock::Pause();
  screens.isOpen = true;
  game.Press(kAnywhere);
  // Charging goes on while the clock is paused: 0.6 and 0.5 make 1.1, past the cooldown of 1.
  game.Run(0.5);
  game.Lift();
  EXPECT_FALSE(weapon.IsOnCooldown());
  EXPECT_EQ(AttacksAfter(0), 0) << "that finger chose a card";

  GameClock::Resume();
  screens.isOpen = false;
  game.Press(kAnywhere);
  game.Lift();
  EXPECT_EQ(AttacksAfter(0), 1);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(weapon.IsOnCooldown());
  weapon.ForceEndCooldown();
  EXPECT_FALSE(weapon.IsOnCooldown());
}

TEST_F(FireLoop, FrenzyAndUpgradesShortenTheCooldown) {
  Arm("EveryNSeconds");
  bus.RaiseEvent(GameEventType::FrenzyStart);
  // A second start during a frenzy must neither fire again nor shorten the cooldown further.
  bus.RaiseEvent(GameEventType::FrenzyStart);
  EXPECT_EQ(AttacksAfter(0), 1);
  EXPECT_EQ(AttacksAfter(1.2), 3);
  bus.RaiseEvent(GameEventType::FrenzyEnd);
  EXPECT_EQ(AttacksAfter(1), 1);
  // Brings the cooldown from 1 down to 0.5, still above the minimum of 0.1, so 2 seconds hold 4
  // attacks.
  Service<IStatsManager>().AddStats({{WeaponType::Basic, WeaponStatType::ReloadDuration, -0.5f}});
  EXPECT_EQ(AttacksAfter(2), 4);
}

TEST_F(FireLoop, AutoShootFiresAWeaponThatHasNoTrigger) {
  Arm("ByScript");
  game.Press(kAnywhere);
  EXPECT_EQ(AttacksAfter(2), 0);
  hero.isAutoShooting.SetValue(true);
  // Fires at once and then each second, at 0, 1 and 2.
  EXPECT_EQ(AttacksAfter(2.5), 3);
  hero.isAutoShooting.SetValue(false);
  EXPECT_EQ(AttacksAfter(2), 0);
}

TEST_F(FireLoop, TheHeroIsPunchedByShotsAndSlidesForAStarRush) {
  auto& juice = game.Spawn<JuiceManager>(R"({"JuiceManager": {"_modelTransform": "Model", "_isAdditive": false,
      "_weaponsAnimationList": [{"_weaponType": "Basic", "_scale": 2}]}, "children": {"Model": {"scale": 3}}})");
  const GameObject& model = game.Find("Model");
  // Uzi has no entry in the animation list, so the model must keep its scale of 3.
  juice.Animation(WeaponType::Uzi);
  game.Run(0.15);
  EXPECT_EQ(model.LocalScale().x, 3);
  juice.Animation(WeaponType::Basic);
  bus.RaiseEvent(GameEventType::StarRushStart);
  game.Run(0.15);
  // Caught during the punch, at one and a half times the resting scale of 3; 0.4 seconds later it
  // is back at rest.
  EXPECT_NEAR(model.LocalScale().x, 4.5, 0.2);
  game.Run(0.4);
  EXPECT_FLOAT_EQ(model.LocalScale().x, 3);
  EXPECT_FLOAT_EQ(model.Position().z, 1);
  bus.RaiseEvent(GameEventType::StarRushEnd);
  game.Run(0.4);
  EXPECT_FLOAT_EQ(model.Position().z, 0);
}

// A weapon added with a part left out is named, with what lacks it, when the hero is to take it up.
TEST(Carrying, AWeaponThatCannotBeCarriedIsNamedWithTheFileThatLacksIt) {
  // Each case replaces one data file with a version that lacks a part the hero needs to carry Uzi.
  const struct {
    const char* path;
    const char* content;
    const char* said;
  } cases[] = {
      {"data/run/WeaponDataList", R"({"type": "WeaponDataList", "_weaponDataList": ["data/weapons/Basic"]})",
       "The hero cannot carry Uzi: the run's list of weapons, data/run/WeaponDataList, does not name it"},
      {"data/weapons/Uzi", R"({"type": "WeaponDataSO", "_skillType": "Uzi", "_icon": "art/weapons/uzi"})",
       "The hero cannot carry Uzi: data/weapons/Uzi has no _prefabWeapon that holds a weapon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Made before the run, so that it is already listening when the hero takes up the weapons.
    const support::ExpectedLog said(c.said);
    support::Run game(
        {.sections = "{}",
         .content = {{c.path, c.content}, {"templates/heroes/Square", R"({"extends": "templates/heroes/Hero",
                                       "PlayerWeaponsInstanceCreator": {"_initialWeapons": ["Uzi"]}})"}}});
    game.Start();
    EXPECT_EQ(game.Service<IPlayerWeaponsManager>().GetWeapon(WeaponType::Uzi), nullptr);
    // The fault is reported once, and the run starts all the same, without the weapon.
    EXPECT_EQ(said.Count(), 1);
  }
}

}  // namespace
}  // namespace run
