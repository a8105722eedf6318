#include "run/core/IUpgradeManager.h"
#include "run/core/Player.h"
#include "run/core/Pools.h"
#include "run/core/Settings.h"
#include "run/core/Weapon.h"
#include "run/enemies/health/EnemyStackHealth.h"
#include "run/projectiles/AreaDamage.h"
#include "run/weapons/ArsenalTrials.h"
#include "support/Run.h"

namespace run {

/// Found by its argument, so outside the unnamed namespace. A kind that the enumeration does not name yet still gets a
/// name, so that the other tests run and the recipe test can say what is missing.
void PrintTo(const Trial& trial, std::ostream* out) {
  const std::string_view name = EnumName(trial.weapon);
  *out << (name.empty() ? fmt::format("Unnamed{}", static_cast<int>(trial.weapon)) : std::string(name));
}

namespace {

using enum WeaponType;

/// The real game on an endless road: a hero with one weapon, before a small formation that stands still.
class Practice {
 public:
  Practice(const Trial& trial, int level, int chipHealth) : game(SetupFor(trial, level)), _chipHealth(chipHealth) {
    game.Start();
    for (const float x : {-0.8f, 0.f, 0.8f}) Place({x, 0, 1.6f}, "orange");
    for (const float x : {-1.6f, -0.8f, 0.f, 0.8f, 1.6f}) Place({x, 0, 2.5f}, "violet");
    _weapon = game.Service<IPlayerWeaponsManager>().GetWeapon(trial.weapon);
    if (!_weapon) {
      throw std::runtime_error(fmt::format("the hero carries no {}, as the log says", testing::PrintToString(trial)));
    }
    _weapon->AttackStarted.Subscribe(_weapon.Get(), [this] { _hasAttacked = true; });
    _weapon->CooldownEnded.Subscribe(_weapon.Get(), [this] { _isReady = true; });
  }

  /// Plays on to the start of the next attack, lifting the finger for a weapon that waits for that.
  void UntilAttack() {
    _isReady = _hasAttacked = false;
    game.Until(
        "the weapon to be ready", [this] { return _isReady; }, 20);
    if (_hasAttacked) return;
    game.Lift();
    game.Press(Vec2(0.5f));
  }

  /// Shots that pierce or burst shine in a crowd and fade against a boss, so this is the mean of the two.
  float MeasureDps(float seconds) {
    const float inCrowd = MeasureWholeCycles(seconds);
    for (EnemyStackHealth* enemy : std::exchange(_enemies, {})) enemy->Disable();
    Place({0, 0, 3}, "coral");
    return (inCrowd + MeasureWholeCycles(seconds)) / 2;
  }

  support::Run game;

 private:
  static constexpr int kChips = 4;

  static support::Run::Setup SetupFor(const Trial& trial, int level) {
    const std::string hero = fmt::format(R"({{"extends": "templates/heroes/Hero",
        "PlayerWeaponsInstanceCreator": {{"_initialWeapons": ["{}"]}},
        "children": {{"Body/Sprite": {{"SpriteRenderer": {{"_sprite": "art/heroes/{}"}}}}}}}})",
                                         EnumName(trial.weapon), trial.hero);
    return {.sections = R"({"_toSpawnPickables": false})",
            .content = {{"templates/heroes/Square", hero}},
            .prepareSave = [=] {
              // A kind without data is named by the recipe test.
              if (const WeaponDataSO* data = WeaponDataSO::NaiveGetWeaponData(trial.weapon)) data->SetLevel(level);
            }};
  }

  void Place(Vec3 position, std::string_view color) {
    IPoolableEnemy& enemy = *game.Service<IEnemyPool>().GetPooledItem(EnemyType::Basic);
    enemy.Init(kChips, _chipHealth, nullptr, *Color::Parse(color));
    enemy.SetPosition(position);
    _enemies.push_back(enemy.SceneObject().Get<EnemyStackHealth>());
  }

  float MeasureWholeCycles(float seconds) {
    UntilAttack();
    const float start = GameClock::CurrentGameTime();
    const int healthBefore = HealthLeft();
    while (GameClock::CurrentGameTime() - start < seconds) UntilAttack();
    return static_cast<float>(healthBefore - HealthLeft()) / (GameClock::CurrentGameTime() - start);
  }

  int HealthLeft() const {
    int health = 0;
    for (const EnemyStackHealth* enemy : _enemies) health += enemy->CurrentHealth();
    return health;
  }

  int _chipHealth;
  Ref<Weapon> _weapon;
  std::vector<Ref<EnemyStackHealth>> _enemies;
  bool _isReady = false;
  bool _hasAttacked = false;
};

class Arsenal : public testing::TestWithParam<Trial> {};

TEST_P(Arsenal, HurtsEnemiesAboutAsFastAsItsDataSays) {
  const Trial& trial = GetParam();
  Practice practice(trial, 0, 240);
  support::Run& game = practice.game;
  practice.UntilAttack();
  game.RunGameTime(trial.pictureTime);
  game.Picture(fmt::format("weapon_{}", EnumName(trial.weapon)));
  if (trial.zone != None) {
    game.Until("its zone", [] { return Scenes::FindComponent<AreaDamage>() != nullptr; });
    game.Step(2);
    game.Picture(fmt::format("weapon_{}", EnumName(trial.zone)));
  }
  const WeaponDataSO& data = *WeaponDataSO::NaiveGetWeaponData(trial.weapon);
  const float dealt = practice.MeasureDps(trial.seconds);
  EXPECT_NEAR(dealt / data.BaseDps(), 1, 0.3) << fmt::format(
      "content/{}.json: _baseDps is {}, but it deals {:.1f} a second", data.Path(), data.BaseDps(), dealt);
}

TEST_P(Arsenal, WithLevelsAndEveryUpgradeKeepsUpWithTheEstimate) {
  constexpr int kLevel = 9;
  const Trial& trial = GetParam();
  Practice practice(trial, kLevel, 20000);
  support::Run& game = practice.game;
  const WeaponDataSO& data = *WeaponDataSO::NaiveGetWeaponData(trial.weapon);
  float estimate = data.BaseDps();
  for (int level = 0; level < kLevel; ++level) estimate += data.UpgradeLevels()[level].DpsAddition;
  for (const RandomUpgradeSO* upgrade : game.Service<IUpgradeDatabase>().GetAllExistingUpgrades()) {
    if (!upgrade->IsWeaponUpgrade() || upgrade->RelatedSkill() != trial.weapon) continue;
    for (int i = 0; i < upgrade->MaxAmount(); ++i) {
      game.Service<IUpgradeManager>().AddUpgrade(upgrade);
      estimate *= upgrade->DpsMultiple();
    }
  }
  practice.UntilAttack();
  game.RunGameTime(trial.pictureTime);
  game.Picture(fmt::format("upgraded_{}", EnumName(trial.weapon)));
  const float dealt = practice.MeasureDps(trial.seconds / 2);
  // What its data promise: _baseDps and the DpsAddition of each level, times the _dpsMultiple of each upgrade.
  const std::string said =
      fmt::format("at level {} with every upgrade it deals {:.1f} a second, where its data promise {:.1f}", kLevel,
                  dealt, estimate);
  EXPECT_GT(dealt / estimate, 0.9f) << said << ", so enemies would outgrow it";
  EXPECT_LT(dealt / estimate, 1.8f) << said;
}

INSTANTIATE_TEST_SUITE_P(Every, Arsenal, testing::ValuesIn(kTrials), testing::PrintToStringParamName());

}  // namespace
}  // namespace run
