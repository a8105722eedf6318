/*
 * Checks the helpers by tables of inputs and expected results: number, date and countdown texts,
 * weighted draws, a repeating timer, layer masks, resource paths and singleton lookup. Most of
 * them are static calls, but they read state the sandbox holds, such as the device's culture, or
 * state of their own, such as the random seed. The order of lines therefore matters wherever a
 * test changes the culture or the seed before it calls a helper.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/helpers/BetterRandom.h"
#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/LayerHelpers.h"
#include "foundation/helpers/ResourceHandler.h"
#include "foundation/helpers/Singleton.h"
#include "foundation/helpers/TextHelpers.h"
#include "foundation/helpers/Timers.h"
#include "support/Sandbox.h"

namespace {

using namespace foundation;
using testing::ElementsAre;

class Helpers : public testing::Test {
 protected:
  support::Sandbox sandbox;
};

TEST_F(Helpers, NumbersAreGroupedThenAbbreviated) {
  // A number is divided by 1000 until it is below 10,000, and rounded after that. So 9,999,999
  // stops at 9999.999 thousand and shows as "10,000K", while 12,345,678 is still 12,345 thousand
  // and goes on to "12M".
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},       {-123, "-123"},         {-123456, "-123,456"}, {9999, "9,999"},       {10000, "10K"},
      {12500, "13K"}, {9'999'999, "10,000K"}, {12'345'678, "12M"},   {INT32_MAX, "2,147M"}, {INT64_MAX, "9,223Q"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(TextHelpers::NumberToText(number), text);
  // With a limit of 1000 the division runs six times, to 9.2. Q belongs to the fifth step, so the
  // sixth takes the first generated suffix, "aa".
  EXPECT_EQ(TextHelpers::CustomNumberToText(INT64_MAX, 1000), "9aa");
  EXPECT_EQ(TextHelpers::GenerateNextSuffix("az"), "ba");
  EXPECT_EQ(TextHelpers::GenerateNextSuffix("zz"), "aaa");

  // Fractions are cut, not rounded, so 1.999 gives "1.99", and trailing zeros are dropped. From
  // 10,000 on, the short form of whole numbers takes over.
  const std::pair<float, const char*> fractions[] = {{12.5f, "12.5"},  {12.05f, "12.05"}, {12, "12"},
                                                     {1.999f, "1.99"}, {1.3f, "1.3"},     {12345.5f, "12K"}};
  for (const auto& [number, text] : fractions) EXPECT_EQ(TextHelpers::NumberToText(number, 2), text);

  sandbox.device.SetCulture({"\u202f", ","});
  EXPECT_EQ(TextHelpers::NumberToText(-1234567), "-1\u202f234\u202f567");
}

TEST_F(Helpers, DatesAreStoredInOneFormAndReadStrictly) {
  const std::pair<DateTime, const char*> cases[] = {
      {{2026, 12, 18, 20, 15, 30, 123}, "12/18/2026 08:15:30.123 PM"},
      {{2028, 2, 29, 0, 0, 0, 1}, "02/29/2028 12:00:00.001 AM"},
      {{1925, 1, 2, 12, 59}, "01/02/1925 12:59:00.000 PM"},
  };
  // This culture groups with a point and has a decimal comma, yet the stored form must not change
  // with it, or a save could not be read after a change of language.
  sandbox.device.SetCulture({".", ","});
  DateTime read;
  for (const auto& [date, text] : cases) {
    EXPECT_EQ(TextHelpers::DateToString(date), text);
    EXPECT_TRUE(TextHelpers::StringToDate(text, read) && read == date) << text;
  }
  for (const char* text : {"", "02/29/2026 12:00:00.000 AM", "13/01/2026 01:00:00.000 AM", "01/01/2026 00:00:00.000 AM",
                           "01/01/2026 13:00:00.000 PM", "01.01.2026 01:00:00.000 AM", "01/01/2026 01:60:00.000 AM",
                           "01/01/2026 01:00:00.000 AM ", "99/99/9999 99:99:99.999 PM", "xx/xx/xxxx xx:xx:xx.xxx xx"}) {
    // The loop above left a valid date in the variable, so this also shows that a failed read
    // resets it. Among the refused texts are 29 February in a year that is not a leap year, hours
    // 0 and 13 on a twelve-hour clock, and a trailing space.
    EXPECT_FALSE(TextHelpers::StringToDate(text, read)) << text;
    EXPECT_EQ(read, DateTime());
  }
}

TEST_F(Helpers, CountdownsDropLeadingZeroUnits) {
  const std::pair<float, const char*> cases[] = {
      {-3, "00"}, {59.9f, "59"}, {61, "01:01"}, {3600, "01:00:00"}, {86400, "01:00:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DateHelpers::SecondsToMinimalTimeString(seconds), text);
  // 25 hours and 61 seconds are 1 day, 1 hour, 1 minute and 1 second; with false the day is left
  // out.
  EXPECT_EQ(DateHelpers::SecondsToFullTimeString(25 * 3600 + 61, false), "01:01:01");
}

TEST_F(Helpers, DrawsFollowTheirWeightsAndTheSeed) {
  int hits[3] = {};
  for (int i = 0; i < 4000; ++i) ++hits[BetterRandom::Weights({1, 0, 3})];
  // Weight 1 of 4 gives 1000 hits in 4000 draws on average, with a standard deviation of about 27,
  // so the tolerance is more than four of those.
  EXPECT_NEAR(hits[0], 1000, 120);
  EXPECT_EQ(hits[1], 0);
  EXPECT_EQ(BetterRandom::Weights({}), 0);
  EXPECT_EQ(BetterRandom::Range(4, 4), 4);
  EXPECT_EQ(BetterRandom::Color(0.5f, 0.5f, 1, 1, 1, 1), (Color{0, 1, 1, 1}));

  BetterRandom::SetSeed(9);
  const float first = BetterRandom::Next();
  BetterRandom::SetSeed(9);
  EXPECT_EQ(BetterRandom::RandomElement(std::vector<int>()), 0);
  // Asking for 5 of 3 without repeats leaves no choice, so the indices come back in order. Neither
  // this call nor the empty list may use up a random number, as the next line compares with the
  // first draw after the same seed.
  EXPECT_THAT(BetterRandom::RandomIndices(3, 5, false), ElementsAre(0, 1, 2));
  EXPECT_EQ(BetterRandom::Next(), first) << "neither of those draws";

  std::set<std::vector<char>> pairs;
  for (int i = 0; i < 200; ++i) pairs.insert(BetterRandom::RandomElements(std::array{'a', 'b', 'c'}, 2, false));
  EXPECT_EQ(pairs.size(), 6u) << "every ordered pair of two different elements, and no other";
}

TEST_F(Helpers, AGoalTimerCarriesTheRestOver) {
  const Object owner;
  BetterTimer::GoalTimer timer(1);
  int goals = 0;
  std::vector<float> times;
  timer.OverrideTime(0.75f);
  timer.OnGoal.Subscribe(&owner, [&] { ++goals; });
  timer.OnChange.Subscribe(&owner, [&](float time) { times.push_back(time); });
  timer.TimeScale = 0.5f;
  timer.Tick(5);
  timer.TimeScale = 0;
  timer.Tick(5);
  // 5 seconds at half speed add 2.5 to the 0.75 already there. 3.25 passes the goal of 1 three
  // times and leaves 0.25. The tick at scale 0 adds nothing and reports no change, and the first
  // time heard is the replay on subscribing.
  EXPECT_EQ(goals, 3);
  EXPECT_THAT(times, ElementsAre(0.75f, 0.25f));
}

TEST_F(Helpers, LayersGoByNameAndAnUnknownNameIsTheLastBit) {
  EXPECT_EQ(LayerHelpers::CreateLayerMask({0, 3}), 9u);
  EXPECT_EQ(LayerHelpers::CreateLayerMask({"Enemies", "Nothing"}), 1u << 7 | 1u << 31);
  // Bit 30 has no layer name and is skipped.
  EXPECT_THAT(LayerHelpers::GetAllLayers(1u << 7 | 1u << 30 | 1u), ElementsAre("Default", "Enemies"));
  GameObject& root = sandbox.Spawn(R"({"children": {"A": {"children": {"B": {}}}}})");
  LayerHelpers::SetLayerRecursively(&root, "Gates");
  EXPECT_EQ(root.Find("B")->Layer(), 10);
}

TEST_F(Helpers, ResourcesLieUnderTheDataFolder) {
  EXPECT_EQ(ResourcePaths::File("Stages"), "data/Stages");
  // A leading "Data/" is not doubled, and folders become lower case while the file name keeps its
  // capitals. Folder() lowers the whole path.
  EXPECT_EQ(ResourcePaths::File("Data/Heroes/Square"), "data/heroes/Square");
  EXPECT_EQ(ResourcePaths::Folder("DailyQuests"), "data/dailyquests");
}

TEST_F(Helpers, APrivateSingletonIsFoundEvenWhileInactive) {
  struct Lone final : PrivateSingleton<Lone> {};
  Lone& lone = sandbox.Spawn(R"({"active": false})").Add<Lone>();
  // HasInstance() does not search, so it must be asked before Instance(), which finds the inactive
  // object.
  EXPECT_FALSE(Lone::HasInstance());
  EXPECT_EQ(Lone::Instance(), &lone);
  lone.Owner().Destroy();
  // Destruction takes effect with the next step, not inside Destroy().
  sandbox.Step();
  EXPECT_EQ(Lone::Instance(), nullptr);
}

}  // namespace
