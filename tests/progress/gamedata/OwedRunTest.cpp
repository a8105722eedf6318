/*
 * Checks how the rewards of a run are owed, paid out and recovered. One test records a run with
 * Owe, pays part of it early through CreditCards and the remainder through CreditRest, then reads
 * the balances in GameData. The other two plant raw text under the record's key and check what a
 * reader gets back: nothing, or the last good copy as a whole. Each test builds its Sandbox first,
 * because the calls under test are static and work on shared state.
 */
#include "progress/gamedata/OwedRun.h"

#include <gtest/gtest.h>

#include "engine/store/SaveFiles.h"
#include "progress/gamedata/GameData.h"
#include "progress/weapons/WeaponDataSO.h"
#include "support/Sandbox.h"

namespace {

using namespace progress;

/// Too few to buy a level.
int Cards(WeaponType type) { return WeaponDataSO::NaiveGetWeaponData(type)->GetCurrentCardsAmount(); }

TEST(OwedRun, WhatIsCreditedEarlyIsStruckOffAndTheRestIsCreditedOnce) {
  const support::Sandbox sandbox;
  GameData::Currency_Coins()->SetValue(0);
  GameData::Currency_Gems()->SetValue(0);
  OwedRun::Owe({.IsOwed = true,
                .IsWin = false,
                .CompletionRate = 0.4f,
                .Coins = 10,
                .Gems = 3,
                .WeaponCards = {{"Rocket", 1}, {"Kunai", 1}},
                .ReachedMilestones = {2}});
  OwedRun::CreditCards(WeaponType::Rocket);
  // Rocket was struck off the record by the call before, so this one finds nothing to credit and
  // the count stays at 1.
  OwedRun::CreditCards(WeaponType::Rocket);
  EXPECT_EQ(Cards(WeaponType::Rocket), 1);
  EXPECT_EQ(Cards(WeaponType::Kunai), 0);

  // The second round expects the same totals as the first: a repeated CreditRest returns false and
  // pays nothing, so coins stay at 10 * 1.5 = 15 instead of reaching 30.
  for (const bool isFirst : {true, false}) {
    EXPECT_EQ(OwedRun::CreditRest(1.5f), isFirst);
    EXPECT_EQ(GameData::Currency_Coins()->GetValue(), 15);
    EXPECT_EQ(GameData::Currency_Gems()->GetValue(), 4) << "4.5 rounds to even";
    EXPECT_EQ(Cards(WeaponType::Rocket), 1);
    EXPECT_EQ(Cards(WeaponType::Kunai), 1);
    EXPECT_EQ(GameData::GetStageAttempts(0), 1);
    EXPECT_EQ(GameData::Stage_Pending(), (GameData::PendingStageCompletedData{true, false, false, 0, {2}}))
        << "the summary tells the milestones of this run";
  }
  EXPECT_FALSE(OwedRun::Owed().IsOwed);
}

TEST(OwedRun, ADamagedRecordIsSetAsideAndCreditsNothing) {
  const support::Sandbox sandbox;
  const std::string key = "Game::Run::Owed|~*~|S<Treadfire.OwedRun>";
  // The closing brace is left out, so the text cannot be parsed although both members look usable.
  BetterPrefs::SetString(key, R"({"IsOwed":true,"Coins":1)");
  const int coins = GameData::Currency_Coins()->GetValue();
  const support::ExpectedLog log("'Game::Run::Owed' is damaged");
  EXPECT_FALSE(OwedRun::CreditRest(1));
  EXPECT_EQ(GameData::Currency_Coins()->GetValue(), coins);
  EXPECT_EQ(BetterPrefs::GetString(key + "::Damaged"), R"({"IsOwed":true,"Coins":1)");
}

// Its members would otherwise come from two runs: the last good copy's coins, or its amount of another weapon's cards.
TEST(OwedRun, ADamagedRecordIsTakenWholeFromTheLastGoodCopyOrDropped) {
  support::Sandbox sandbox;
  const std::string key = "Game::Run::Owed|~*~|S<Treadfire.OwedRun>";
  const std::string older =
      R"({"IsOwed":true,"Stage":1,"Coins":40,"Gems":1,"WeaponCards":[{"Weapon":"Rocket","Amount":5}]})";
  // Both texts are well-formed JSON with one value of the wrong kind: a fraction for the coins,
  // then an amount written as text.
  for (const std::string damaged :
       {R"({"IsOwed":true,"Stage":4,"Coins":52.7,"Gems":3,"WeaponCards":[{"Weapon":"Kunai","Amount":1}]})",
        R"({"IsOwed":true,"Stage":4,"Coins":10,"Gems":3,"WeaponCards":[{"Weapon":"Kunai","Amount":"1"}]})"}) {
    for (const bool hasLastGood : {true, false}) {
      SCOPED_TRACE(damaged + (hasLastGood ? " with a last good copy" : " alone"));
      sandbox.Restart();
      // Assigning the whole map also removes the last good copy that the round before may have
      // left.
      sandbox.device.storage.files = {{engine::SaveFiles::kSave, engine::WriteSaveText({{key, damaged}})}};
      if (hasLastGood)
        sandbox.device.storage.files[engine::SaveFiles::kLastGood] = engine::WriteSaveText({{key, older}});
      const support::ExpectedLog log("'Game::Run::Owed' is damaged");
      const OwedRun owed = OwedRun::Owed();
      EXPECT_EQ(owed.IsOwed, hasLastGood);
      EXPECT_EQ(owed.Stage, hasLastGood ? 1 : 0);
      EXPECT_EQ(owed.Coins, hasLastGood ? 40 : 0);
      EXPECT_EQ(owed.Gems, hasLastGood ? 1 : 0);
      // The bool compares as 1 or 0. A mismatch must stop the test here, before element 0 is read.
      ASSERT_EQ(owed.WeaponCards.size(), hasLastGood);
      if (hasLastGood) EXPECT_EQ(owed.WeaponCards[0].Weapon, "Rocket");
    }
  }
}

}  // namespace
