/*
 * Checks the estimate of the hero's damage per second: a stage's window shifts it once, and later
 * weapons, upgrades and weapon levels add to the shifted value.
 */
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/Damage.h"
#include "run/core/IUpgradeManager.h"
#include "run/core/Player.h"
#include "support/Run.h"

namespace {

using namespace run;

// Content with one stage window and an upgrade that multiplies Basic by 1.5. The doubled braces
// are fmt's escapes for single ones in the JSON.
support::Run::Setup WithWindow(float min, float max) {
  return {.sections = "{}",
          .content = {{"data/StagesMetaDataList", fmt::format(R"({{"type": "StagesMetaDataList",
                          "_stagesMetaData": [{{"MinDps": {}, "MaxDps": {}}}]}})",
                                                              min, max)},
                      {"data/Half", R"({"type": "RandomUpgradeSO", "_isSkillUpgrade": true, "_relatedSkill": "Basic",
                          "_dpsMultiple": 1.5})"}}};
}

const WeaponDataSO& DataOf(WeaponType type) { return *WeaponDataSO::NaiveGetWeaponData(type); }

TEST(PlayerDps, TheStagesWindowMovesTheFirstEstimateAndLaterOnesByTheSameOffset) {
  for (const Vec2 window : {Vec2(500, 501), Vec2(1, 2)}) {
    support::Run game(WithWindow(window.x, window.y));
    const auto& estimate = game.Service<IDpsManager>();
    const float first = estimate.GetDps();
    // The hero's second weapon comes after the window has been applied.
    EXPECT_EQ(first, (window.x == 500 ? 500 : 2) + DataOf(WeaponType::Sniper).BaseDps());

    game.Service<IUpgradeManager>().AddUpgrade(Assets::Find<RandomUpgradeSO>("data/Half"));
    game.Service<IPlayerWeaponsManager>().AddWeapon(WeaponType::Rocket);
    // The multiple of 1.5 adds half of Basic's base value. The sum is not pressed back into the
    // window; only the first shift is kept.
    EXPECT_FLOAT_EQ(estimate.GetDps(),
                    first + DataOf(WeaponType::Basic).BaseDps() / 2 + DataOf(WeaponType::Rocket).BaseDps());
  }
}

TEST(PlayerDps, AWeaponCountsTheLevelsThatItHasLeftBehind) {
  support::Run game(WithWindow(0, 1000));
  const WeaponDataSO& rocket = DataOf(WeaponType::Rocket);
  rocket.SetLevel(2);
  const float before = game.Service<IDpsManager>().GetDps();
  game.Service<IPlayerWeaponsManager>().AddWeapon(WeaponType::Rocket);
  // At level 2 the additions at indices 0 and 1 count, and that of the current level does not yet.
  EXPECT_FLOAT_EQ(game.Service<IDpsManager>().GetDps() - before,
                  rocket.BaseDps() + rocket.UpgradeLevels()[0].DpsAddition + rocket.UpgradeLevels()[1].DpsAddition);
}

}  // namespace
