/*
 * Plays 35 evenings of the menu and compares the stored game with an account kept beside it. Each
 * helper performs one activity through the screens and adds to the account what the tables say it
 * should pay or cost. ExpectTheAccountToHold then compares the two after each evening played, so a
 * reward granted twice or a price not taken shows up on the day it happens. Restarts, missed days,
 * interrupted spins and a clock set back are woven into the loop.
 */
#include "RewardsFixture.h"
#include "progress/quests/Quests.h"
#include "progress/rewards/PassSettings.h"
#include "progress/rewards/RewardSchedule.h"
#include "progress/rewards/RouletteSettings.h"
#include "progress/skills/SkillTreeManager.h"
#include "progress/stages/StagesMetaDataList.h"

namespace {

using namespace menu;
using namespace support;

/// A player who takes what each day offers, and keeps their own account of what they should have.
class FiveWeeks : public testing::Test {
 protected:
  // Must run before daysPlayed is raised, as that count picks the entry in both calendars. It
  // counts evenings played, not dates, so a missed day does not skip a gift.
  void ClaimGifts() {
    game.Open("Hub/Daily");
    game.Tap("DailyRewardPopup/Claim");
    Collect(TableOf<RewardSchedule>().Daily[daysPlayed % 7]);
    game.Open("DailyRewardPopup/Month");
    game.Tap("MonthlyRewardPopup/Claim");
    Collect(TableOf<RewardSchedule>().Monthly[daysPlayed % 28]);
    game.Back();
  }

  void ClaimQuests() {
    const Quests_Daily& today = *Quests_Daily::Get(daysPlayed);
    game.Open("Hub/Quests");
    // Chosen explicitly, so that the login claim does not depend on which board the screen opens
    // with.
    game.Tap("QuestsScreen/Daily");
    game.Tap("QuestsScreen/Login/Claim");
    Collect(today.Quests[0].Reward);
    points += today.Quests[0].StarAmount;
    game.Tap("QuestsScreen/Chest1");
    Collect(today.Stars[0].Rewards[0]);
    // The weekly login quest is claimed on the third evening of a week, and the exact comparison
    // keeps later evenings from claiming it again.
    if (++loginsThisWeek == 3) {
      game.Tap("QuestsScreen/Weekly");
      game.Tap("QuestsScreen/Login/Claim");
      Collect(TableOf<Quests>().Weekly[0].Reward);
      points += TableOf<Quests>().Weekly[0].StarAmount;
    }
    game.Back();
  }

  void ClaimPass() {
    const PassSettings& pass = TableOf<PassSettings>();
    // Level 1 is open with no points at all, hence the <=. With 60 points a level, 130 points give
    // 2, so indexes 0, 1 and 2 are claimed, which are levels 1 to 3.
    for (; levelsClaimed <= points / pass.PointsPerLevel; ++levelsClaimed) {
      game.Open("Hub/Pass");
      game.Tap(fmt::format("PassScreen/Free/Level{}", levelsClaimed + 1));
      Collect(pass.FreeRewards[levelsClaimed]);
      game.Tap(fmt::format("PassScreen/Gold/Level{}", levelsClaimed + 1));
      Collect(pass.GoldRewards[levelsClaimed]);
      game.Back();
    }
    EXPECT_FALSE(game.IsShown("Hub/Pass/Badge"));
  }

  void ClaimFullVault() {
    game.Open("Hub/Vault");
    game.Tap("TimeVaultPopup/Claim");
    // Visits come at 21:00, the first of them nine hours after the fixture's noon, so the vault
    // has reached its cap of 8 hours. Each hour holds one gem, 40 coins and 4 experience.
    account.gems += 8;
    Collect({RewardType::Currency, kCoinsId, nullptr, 8 * 40});
    account.exp += 8 * 4;
  }

  void Spin(bool isPaid, bool quits) {
    game.Open("Hub/Spin");
    game.Tap(isPaid ? "RouletteScreen/Paid" : "RouletteScreen/Free");
    if (isPaid) account.gems -= 10;
    // One second leaves the wheel still turning when the game is reopened; 5.1 seconds let it
    // stop.
    game.Wait(quits ? 1 : 5.1);
    if (quits) game.Reopen();
    Collect(TableOf<RouletteSettings>().Rewards[0]);
    // After a reopening the prize is collected in the hub, so there is no wheel screen to leave.
    if (!quits) game.Back();
  }

  void GoShopping() {
    game.Open("TabBar/Shop");
    for (int video = 0; video < 2; ++video) {
      game.Tap("ShopScreen/Watch");
      game.Wait(3.6);
      // This popup has its own button, so the payout is booked by hand instead of through Collect.
      game.Tap("ShopRewardPopup/Continue");
      account.coins += StagesMetaDataList::GetData().GetStageMetaData(GameData::Stage_Current()).MoneyReward;
    }
    game.Open("ShopScreen/Pack1/Buy");
    game.Tap("PaidActionPopup/Gems");
    account.gems -= 12;
    Collect({RewardType::Currency, kCoinsId, nullptr, 1500});
    game.Tap("TabBar/Play");
  }

  void LearnSkill() {
    game.Open("TabBar/Skills");
    game.Open(fmt::format("SkillsScreen/Skill{}", skillsLearned + 1));
    game.Tap("Bubble/Learn");
    // The increment comes last: the path above needs the old count plus one, and the price needs
    // the old count as its index.
    account.gems -= SkillTreeManager::Instance()->GetUpgrades()->Upgrades()[skillsLearned++].Price;
    game.Tap("TabBar/Play");
  }

  void ChangeHero() {
    playsDiamond = !playsDiamond;
    game.Open("TabBar/Heroes");
    game.Open(playsDiamond ? "HeroesScreen/Diamond/Unlocked" : "HeroesScreen/Square/Unlocked");
    game.Tap("HeroPopup/Select");
    game.Back();
    game.Tap("TabBar/Play");
  }

  void ExpectTheAccountToHold() {
    // An ASSERT leaves just this function, so the loop wraps the call to stop the test as well.
    ASSERT_EQ(Wealth::Stored(), account);
    ASSERT_EQ(GameData::Pass_Counter(), points);
    ASSERT_EQ(GameData::SkillTreeIndex(), skillsLearned);
    ASSERT_EQ(GameData::Player_Character(), playsDiamond ? 30 : 1);
  }

  void ExpectNothingLeftToTake() {
    for (const char* badge : {"Hub/Daily/Badge", "Hub/Pass/Badge", "Hub/Spin/Badge", "Hub/Vault/Badge"}) {
      EXPECT_FALSE(game.IsShown(badge)) << badge;
    }
    // Called after daysPlayed was raised, so this names the entry that tomorrow would pay.
    const std::string nextGift = fmt::format("DailyRewardPopup/Day{}", daysPlayed % 7 + 1);
    const std::pair<const char*, std::string> attempts[] = {
        {"Hub/Daily", nextGift},
        {"Hub/Quests", "QuestsScreen/Chest1"},
        {"Hub/Spin", "RouletteScreen/Free"},
        {"Hub/Vault", "TimeVaultPopup/Claim"},
        {"TabBar/Shop", "ShopScreen/Watch"},
    };
    for (const auto& attempt : attempts) {
      game.Open(attempt.first);
      game.Tap(attempt.second);
      // The shop was visited that same evening and its two videos used up, so Watch must not start
      // another. Whether the other taps paid anything shows in the account check that follows.
      EXPECT_FALSE(game.IsVideoShowing());
      game.Back();
    }
  }

  void Collect(const RewardData& reward) {
    game.Collect();
    account += reward;
  }

  // Chance is taken out of the wheel and the vault, so that the account owes nothing to the game's own word.
  RewardsGame game{
      0,
      {{"data/RouletteSettings", R"("Rewards": [{"Type": "Currency", "Id": "currency.coins", "Amount": 77}])"},
       {"data/TimeVaultSettings", R"("LevelModifier": 1, "ChanceRewardsPerHour": [
                        {"Reward": {"Type": "Currency", "Id": "currency.gems", "Amount": 1}, "Chance": 100}])"}}};
  Wealth account;
  int daysPlayed = 0;
  int loginsThisWeek = 0;
  int points = 0;
  int levelsClaimed = 0;
  int skillsLearned = 0;
  bool playsDiamond = false;
};

TEST_F(FiveWeeks, EveryRewardIsGrantedOnceAndEveryPricePaidOnce) {
  // Far enough for the skills and a second hero.
  ReachStage(5);
  game.Reopen();
  for (int day = 0; day < 35; ++day) {
    // Days past the 31st run on into April: day 22 is the first of April and day 34 the
    // thirteenth.
    const DateTime evening(2026, 3, 10 + day, 21);
    SCOPED_TRACE(fmt::format("{}/{}", evening.Month(), evening.Day()));
    // Both resets stand before the skip below, because a week or month turns even when nobody
    // plays. Day 13 is a missed Monday, and without its reset the logins of the week before would
    // carry over.
    if (evening.DayOfWeek() == 1) loginsThisWeek = 0;
    if (evening.Day() == 1) points = levelsClaimed = 0;
    if (day == 12 || day == 13) continue;

    game.SetClock(evening);
    if (day % 8 == 1) game.Reopen();
    ClaimGifts();
    ClaimQuests();
    ClaimPass();
    ClaimFullVault();
    // The free spin is cut short on day 5 and the paid one on day 16.
    Spin(false, day == 5);
    if (day % 6 == 4) Spin(true, day == 16);
    if (day % 7 == 2) GoShopping();
    // Both on the eve of a restart.
    if (day > 0 && day % 8 == 0) LearnSkill();
    if (day % 16 == 0) ChangeHero();
    ++daysPlayed;

    // On the second of April: once more on the same evening, then back in March, and forward again.
    if (day == 23) {
      // Ten minutes on, then 29 March with a restart, then April again. None of these may reopen a
      // reward that was already taken.
      for (const int daysBack : {0, 4, 0}) {
        game.SetClock(evening + TimeSpan::FromMinutes(10) - TimeSpan::FromDays(daysBack));
        if (daysBack > 0) game.Reopen();
        ExpectNothingLeftToTake();
      }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectTheAccountToHold());
  }
  game.Reopen();
  ExpectTheAccountToHold();
  // Paid spins fall on days 4, 10, 16, 22, 28 and 34, and shopping on days 2, 9, 16, 23 and 30.
  // Skills cost gems as well but have no part in this sum.
  EXPECT_EQ(GameData::GetAchievementsQuestValues().GetOr("GemsSpent"), 6 * 10 + 5 * 12);
}

}  // namespace
