/*
 * Boots the game with content broken on purpose and checks how it copes. Each case edits the
 * device's files through a callback handed to the game's setup. A fault in a table that the game
 * needs must end the construction with an exception, while another fault must be logged once as
 * the game plays on through the hub, a spin and a run.
 */
#include "endurance/WayHome.h"
#include "support/Game.h"

namespace {

using support::ExpectedLog;

// Changes the first occurrence only. The text must be there: otherwise find returns npos and
// replace throws std::out_of_range, which is no std::runtime_error, so a stale case fails instead
// of passing as a stopped boot. The lambda copies its arguments, as it runs after this function
// has returned.
std::function<void(platform::HeadlessPlatform&)> Replace(const std::string& path, const std::string& from,
                                                         const std::string& to) {
  return [=](platform::HeadlessPlatform& device) {
    std::string text = device.ReadAsset(path).value();
    text.replace(text.find(from), from.size(), to);
    device.SetAsset(path, text);
  };
}

// Nothing is logged as an error on the way, which would fail the test: the one message is the one that stops it.
TEST(Boot, AFaultyTableThatTheGameNeedsStopsItWithOneMessage) {
  const struct {
    std::function<void(platform::HeadlessPlatform&)> prepare;
    const char* message;
  } cases[] = {
      {Replace("data/CurrenciesData.json", "art/icons/coin", "art/icons/coinz"),
       R"(data/CurrenciesData.json:4: "Icon": art/icons/coinz is no engine::Sprite)"},
      {Replace("data/CurrenciesData.json", R"("currency.hero")", R"("currency.stars")"),
       "data/CurrenciesData.json has no currency currency.hero"},
      {[](auto& device) { device.SetAsset("data/SkillTreeUpgrades.json", "{}"); },
       "data/SkillTreeUpgrades.json is missing, or holds no progress::SkillTreeUpgradesSO"},
      {Replace("data/upgrades/Upgrades.json", "data/upgrades/", "data/nowhere/"),
       "data/upgrades/Upgrades.json:5: data/nowhere/Basic/HotLead is no progress::RandomUpgradeSO"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.message);
    try {
      support::Game game(support::Game::Setup{.prepareDevice = test.prepare});
      ADD_FAILURE() << "the game started";
    } catch (const std::runtime_error& stop) {
      EXPECT_THAT(stop.what(), testing::StartsWith(test.message));
    }
  }
}

TEST(Boot, AnyOtherFaultyContentIsReportedOnceAndTheGameGoesOn) {
  const struct {
    std::function<void(platform::HeadlessPlatform&)> prepare;
    const char* fault;
    /// What the game says when it has to go without.
    const char* lack = nullptr;
  } cases[] = {
      {Replace("data/RouletteSettings.json", "\"Exp\"", "\"Experience\""), "data/RouletteSettings.json"},
      {Replace("templates/weapons/Basic.json", "data/weapons/Basic", "data/weapons/Nothing"),
       "templates/weapons/Basic.json", "The hero cannot carry Basic"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.fault);
    // Listens before the game exists, because the fault may be logged while it starts.
    const ExpectedLog fault(test.fault);
    std::optional<ExpectedLog> lack;
    if (test.lack) lack.emplace(test.lack);
    support::Game game(support::Game::Setup{.prepareDevice = test.prepare});
    endurance::ReturnToHub(game);
    game.Tap("Hub/Spin");
    game.Step(20, 0.1);
    endurance::ReturnToHub(game);
    endurance::StartRun(game);
    game.Press({0.5f, 0.3f});
    game.Step(50, 0.1);
    game.Lift();
    // Counted after the hub, the spin and the run, so a repeat in one of them would show.
    EXPECT_EQ(fault.Count(), 1);
  }
}

}  // namespace
