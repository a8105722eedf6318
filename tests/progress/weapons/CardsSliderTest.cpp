/*
 * Checks that a card bar climbs one level at a time instead of jumping to the result. The fixture
 * spawns the bar on one object with its slider and text, and takes expected prices from the
 * weapon's own data. Each test calls Init first, then adds cards, calls UpdateSlider and lets time
 * pass.
 */
#include "progress/weapons/CardsSlider.h"

#include "engine/ui/Ui.h"
#include "progress/weapons/WeaponDataSO.h"
#include "support/Sandbox.h"

namespace progress {
namespace {

struct CardsBar : testing::Test {
  std::string Label() const { return bar.Owner().Get<Text>()->Value(); }
  std::string Expected(int cards, int level) const { return fmt::format("{}/{}", cards, Price(level)); }
  int Price(int level) const { return weapon.UpgradeLevels()[level].CardsRequiredToLvlUp; }

  // Declared before the bar because members are built in this order and the bar is spawned from
  // the sandbox.
  support::Sandbox sandbox;
  CardsSlider& bar =
      sandbox.Spawn<CardsSlider>(R"({"Slider": {}, "Text": {}, "CardsSlider": {"_slider": ".", "_txtAmount": "."}})");
  const WeaponDataSO& weapon = *WeaponDataSO::NaiveGetWeaponData(WeaponType::Basic);
};

TEST_F(CardsBar, PassesThroughEveryLevelAlsoWhenHiddenOnTheWay) {
  std::vector<int> levels;
  bar.LeveledUp.Subscribe(&bar, [&](int level) { levels.push_back(level); });
  bar.Init(weapon);
  // Pays for two levels and leaves one card over, so the label must end as 1 out of the third
  // price.
  WeaponDataSO::AddWeaponCards(WeaponType::Basic, Price(0) + Price(1) + 1);
  bar.UpdateSlider();
  sandbox.Run(0.25);
  EXPECT_EQ(Label(), Expected(0, 0));

  sandbox.Until("the first level", [&] { return !levels.empty(); });
  // Hiding the bar after level 1 must hold it there. Level 2 is reported only once it is shown
  // again.
  bar.Owner().SetActive(false);
  sandbox.Run(2);
  EXPECT_EQ(bar.CurrentLvl(), 1);
  bar.Owner().SetActive(true);
  sandbox.Run(2);
  EXPECT_EQ(levels, std::vector({1, 2}));
  EXPECT_EQ(Label(), Expected(1, 2));
}

TEST_F(CardsBar, EndsFullAtTheLastLevel) {
  const int last = Count(weapon.UpgradeLevels()) - 1;
  weapon.SetLevel(last - 1);
  bar.Init(weapon);
  // Exactly the price of the last level, so nothing is left over and the bar must still end full.
  WeaponDataSO::AddWeaponCards(WeaponType::Basic, Price(last - 1));
  bar.UpdateSlider();
  sandbox.Until("the last level", [&] { return Label() == "MAX"; });
  EXPECT_EQ(bar.Owner().Get<Slider>()->NormalizedValue(), 1);
}

}  // namespace
}  // namespace progress
