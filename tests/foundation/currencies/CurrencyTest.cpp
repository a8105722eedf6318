/*
 * Checks currency balances through the manager: what is stored, what is shown and what listeners
 * hear. An override replaces the shown value while the stored one goes on changing beneath it, and
 * a purchase has to satisfy both. GoogleTest builds a new fixture, and with it a new sandbox, for
 * each test, while Restart() inside a test brings balances back from the save.
 */
#include <gmock/gmock.h>

#include "foundation/currencies/CurrencyDisplays.h"
#include "foundation/currencies/CurrencyManager.h"
#include "foundation/prefs/BetterPrefs.h"
#include "support/Sandbox.h"

namespace {

using namespace foundation;
using testing::ElementsAre;
using testing::Pair;

class Currencies : public testing::Test {
 protected:
  static Currency& Coins() { return *CurrencyManager::GetCurrency(kCoinsId); }
  void Listen() {
    Coins().OnValueChanged.Subscribe(&_owner, [this](int from, int to) { heard.emplace_back(from, to); });
  }

  support::Sandbox sandbox;
  std::vector<std::pair<int, int>> heard;

 private:
  Object _owner;
};

TEST_F(Currencies, AnOverrideHidesChangesUntilItEnds) {
  Coins().SetValue(100);
  Listen();
  Coins().OverrideValue(110);
  // The stored value becomes 150 without a report, so 120 is refused because of the shown 110,
  // although the stored coins would cover it.
  Coins().ChangeValue(50);
  EXPECT_EQ(Coins().GetValue(), 110);
  EXPECT_FALSE(Coins().CanAfford(120));
  EXPECT_FALSE(Coins().TrySpend(120));
  Coins().ResetOverride();
  Coins().ChangeValue(-200);
  // Subscribing replays the present value, which gives the first pair. Ending the override reports
  // 110 to 150, and 150 - 200 stops at 0.
  EXPECT_THAT(heard, ElementsAre(Pair(100, 100), Pair(100, 110), Pair(110, 150), Pair(150, 0)));
}

TEST_F(Currencies, NothingIsBoughtWithoutPayingWhileAnOverrideShows) {
  Coins().SetValue(100);
  Coins().OverrideValue(100);
  EXPECT_TRUE(Coins().TrySpend(80));
  // The stored value is now 20. CanAfford goes by the shown 100 and still agrees, while TrySpend
  // also needs the stored coins and refuses.
  EXPECT_TRUE(Coins().CanAfford(80));
  EXPECT_FALSE(Coins().TrySpend(80));
  EXPECT_EQ(Coins().GetStoredValue(), 20);
}

TEST_F(Currencies, BalancesSaturateAndGoBelowZeroOnlyWhereAllowed) {
  sandbox.device.SetAsset("data/CurrenciesData.json", R"({"type": "CurrenciesData",
      "Currencies": [{"Id": "currency.coins"}, {"Id": "debt", "AllowNegative": true}]})");
  sandbox.Restart();
  // The second round would overflow an int in both directions, so each balance must stay at its
  // limit.
  for (int i = 0; i < 2; ++i) {
    Coins().ChangeValue(INT32_MAX);
    CurrencyManager::GetCurrency("debt")->ChangeValue(INT32_MIN);
  }
  sandbox.Restart();

  const Object owner;
  std::vector<int> balances;
  CurrencyManager::OnValueChanged().Subscribe(&owner, [&](Currency& any) { balances.push_back(any.GetValue()); });
  Coins().SetValue(-5);
  // Subscribing reports both balances at once; SetValue(-5) then adds a 0, as coins lack
  // AllowNegative.
  EXPECT_THAT(balances, ElementsAre(INT32_MAX, INT32_MIN, 0));
  EXPECT_EQ(CurrencyManager::GetCurrency(kGemsId), nullptr);
  EXPECT_THROW(Currency{kGemsId}, std::runtime_error);
}

TEST_F(Currencies, ErasingTheSaveEmptiesBalancesAndTellsTheirDisplays) {
  Coins().SetValue(100);
  Coins().OverrideValue(90);
  Listen();
  BetterPrefs::DeleteAll();
  CurrencyManager::GetCurrency(kGemsId)->ChangeValue(1);
  sandbox.Step(2);
  EXPECT_THAT(heard.back(), Pair(90, 0));
  sandbox.Restart();
  EXPECT_EQ(Coins().GetValue(), 0);
}

TEST_F(Currencies, DisplaysFollowTheBalanceWhileTheyAreOn) {
  Coins().SetValue(12345);
  const Image& icon = sandbox.Spawn<Image>(R"({"Image": {}, "CurrencyIcon": {"_currencyId": "currency.coins"}})");
  const Text& label = sandbox.Spawn<Text>(R"({"Text": {}, "CurrencyRichText": {"_currencyId": "currency.coins"}})");
  EXPECT_EQ(icon.Sprite()->Name(), "art/icons/coin");
  EXPECT_EQ(label.Value(), "12K");
  Coins().SetValue(7);
  label.Owner().SetActive(false);
  Coins().SetValue(8);
  EXPECT_EQ(label.Value(), "7");
  label.Owner().SetActive(true);
  EXPECT_EQ(label.Value(), "8");
}

}  // namespace
