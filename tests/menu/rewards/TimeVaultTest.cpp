/*
 * Checks what the time vault gathers between claims, first by its rules alone and then through its
 * popup. VaultRules builds a vault for a chosen number of minutes after a fixed claim and sums
 * what it generates. The popup test moves the clock of a whole game instead, and compares the
 * texts shown and the wealth stored.
 */
#include "menu/rewards/TimeVault.h"

#include "RewardsFixture.h"
#include "menu/rewards/Popup_TimeVault.h"
#include "support/Sandbox.h"

namespace {

using namespace menu;
using namespace support;

class VaultRules : public testing::Test {
 protected:
  VaultRules() {
    settings.MinMinutes = 30;
    settings.MaxMinutes = 480;
    // Modifiers of 1 leave the plain hourly amounts, so the sums below can be worked out by hand.
    settings.LevelModifier = settings.StageModifier = 1;
    settings.GuaranteedRewardsPerHour = {{RewardType::Currency, kCoinsId, nullptr, 100},
                                         {RewardType::Gear, "hat", nullptr, 1}};
    settings.ChanceRewardsPerHour = {{{RewardType::Currency, kGemsId, nullptr, 2}, 100}};
    GameData::SetTimeVault_LastClaim(claimed);
  }

  // The vault is given a pointer to the fixture's settings, so it must not outlive the test.
  TimeVault After(double minutes) const { return {&settings, claimed + TimeSpan::FromMinutes(minutes)}; }
  Wealth Worth(double minutes, bool doubled = false) const {
    Wealth sum;
    for (const RewardData& reward : After(minutes).GenerateRewards(doubled)) sum += reward;
    return sum;
  }

  Sandbox sandbox{"{}"};
  TimeVaultSettings settings;
  const DateTime claimed{2026, 3, 10, 10, 20};
};

TEST_F(VaultRules, ItFillsFromTheMinimumToTheCap) {
  EXPECT_EQ(Worth(-600), Wealth());
  EXPECT_EQ(Worth(29), Wealth());
  EXPECT_EQ(Worth(30), (Wealth{50, 0}));
  // Three hours give 300 coins and three certain rolls of 2 gems. Wealth counts anything but gems
  // and experience as coins, so the even 300 also shows that the hat adds nothing.
  EXPECT_EQ(Worth(180), (Wealth{300, 6}));
  // Ten hours are cut to the cap of 480 minutes, which is 8 hours.
  EXPECT_EQ(Worth(600), (Wealth{800, 16}));
  EXPECT_EQ(Worth(6000, true), (Wealth{1600, 32}));
}

TEST_F(VaultRules, TheRateGrowsWithLevelTimesStage) {
  settings.StageModifier = 1.5f;
  settings.LevelModifier = 1.1f;
  GameData::SetPlayer_Level(3);
  GameData::SetStage_Current(4);
  EXPECT_NEAR(After(0).HourlyRate(settings.GuaranteedRewardsPerHour[0]), 230, 0.01);
}

TEST_F(VaultRules, EveryHourIsRolledOnceWheneverThePlayerLooks) {
  // Looks at odd seconds, one under a clock set back, and the last long after the cap.
  const std::pair<double, int> looks[] = {{105.5, 1}, {119.9, 1}, {120, 2}, {70, 2}, {425.75, 7}, {900, 8}, {2000, 8}};
  for (const auto& look : looks) {
    After(look.first).CheckForChanceRewards();
    // The stored record holds two entries for each hour rolled.
    EXPECT_EQ(GameData::GetTimeVaultLastCheckRewards().Count(), look.second * 2) << look.first;
  }
}

TEST(VaultPopup, ItShowsWhatItHoldsAndAClaimEmptiesIt) {
  RewardsGame game(0, {{"data/TimeVaultSettings", R"("LevelModifier": 1, "ChanceRewardsPerHour": [
      {"Reward": {"Type": "Currency", "Id": "currency.gems", "Amount": 1}, "Chance": 100}])"}});
  game.Open("Hub/Vault");
  EXPECT_EQ(game.TextOf("TimeVaultPopup/Hint/Min") + game.TextOf("TimeVaultPopup/Timer/Max"), "15M8H");
  game.Picture("vault_fresh");
  game.Tap("TimeVaultPopup/Claim");
  EXPECT_TRUE(game.IsShown("TimeVaultPopup"));

  // An hour before the last claim, the bar must stay at zero rather than run negative.
  game.Skip(-1);
  EXPECT_EQ(game.TextOf("TimeVaultPopup/Timer/Bar"), "00:00:00");

  game.Skip(4);
  game.Find<Popup_TimeVault>().Button_Double();
  game.Wait(0.5);
  // Three hours at 40 coins make 120, so the call to double has changed nothing.
  EXPECT_EQ(game.TextOf("TimeVaultPopup/Pending"), "120");
  game.Picture("vault_part_way");
  game.Skip(7);
  EXPECT_EQ(game.TextOf("TimeVaultPopup/Timer/Bar"), "MAX");
  game.Tap("TimeVaultPopup/Claim");
  game.Collect();
  // The ten hours since noon are capped at 8, worth 40 coins, one gem and 4 experience each.
  EXPECT_EQ(Wealth::Stored(), (Wealth{320, 8, 32}));

  game.Skip(0.5);
  game.Open("Hub/Vault");
  game.Tap("TimeVaultPopup/Claim");
  // Half an hour adds 20 coins and 2 experience but no gem, as no full hour has been rolled since
  // the claim.
  EXPECT_EQ(Wealth::Stored(), (Wealth{340, 8, 34}));
}

}  // namespace
