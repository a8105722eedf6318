/*
 * Checks how preferences are kept in memory, written between frames and recovered from damaged
 * files. Two files matter, the save and a last good copy, and the tests plant or inspect both
 * through an in-memory storage that can be told to fail. Planted files are read on the first
 * access to the preferences, so they have to be in place before any get or set. Writing happens
 * while the sandbox steps or runs, or when it restarts. Whatever cannot be read in full is set
 * aside under a numbered name.
 */
#include "engine/store/Preferences.h"

#include "engine/store/SaveFiles.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using support::ExpectedLog;

const SavedValues kProgress = {{"coins", 1250}, {"level", 7}, {"rate", 0.25f}, {"name", "Ada"}};

struct PreferencesTest : testing::Test {
  /// What a game started now would find, had this one crashed.
  SavedValues OnDisk() {
    // Loading from a copy keeps whatever the load may write away from the storage under test.
    MemoryStorage copy = storage;
    return SaveFiles(copy).Load().values;
  }

  void StartWith(const std::string& save, const std::string& lastGood) {
    // The restart has to come first, because it writes out pending values and would overwrite the
    // planted files.
    sandbox.Restart();
    storage.files = {{SaveFiles::kSave, save}, {SaveFiles::kLastGood, lastGood}};
  }

  // Must stay above `storage`, which is bound to a part of it, as members are initialised in the
  // order of declaration.
  support::Sandbox sandbox;
  MemoryStorage& storage = sandbox.device.storage;
};

TEST_F(PreferencesTest, EveryKindOfValueComesBackExactlyAfterARestart) {
  using Limits = std::numeric_limits<float>;
  // Serves as key and as value. It holds quotes, a backslash, a line break, a tab and what looks
  // like a section heading, each of which could mislead a writer or reader that does not escape.
  const std::string awkward = "a\"b\\c\n{\"ints\": {\t// é 🔥";
  const float floats[] = {0.1f, 7.038531e-26f, Limits::denorm_min(), Limits::max(), -Limits::infinity()};
  // The distance from the start of the array gives the index, so the keys are f0 to f4.
  for (const float& value : floats) Preferences::SetFloat(fmt::format("f{}", &value - floats), value);
  Preferences::SetFloat("nan", Limits::quiet_NaN());
  Preferences::SetInt("least", INT_MIN);
  Preferences::SetString(awkward, awkward);
  Preferences::SetInt("changed", 1);
  Preferences::SetString("changed", "text");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  sandbox.Restart();

  for (const float& value : floats) EXPECT_EQ(Preferences::GetFloat(fmt::format("f{}", &value - floats)), value);
  // NaN does not equal itself, so it cannot go through the loop above.
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
  EXPECT_EQ(Preferences::GetInt("least"), INT_MIN);
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("changed"), "text");
  // Storing the text has to remove the integer under the same key; otherwise this would return 1
  // and not the fallback.
  EXPECT_EQ(Preferences::GetInt("changed", -1), -1);
  EXPECT_FALSE(Preferences::HasKey("gone"));

  Preferences::DeleteAll();
  sandbox.Restart();
  // A save emptied on purpose must not be mistaken for a lost one and filled again from the last
  // good copy.
  EXPECT_FALSE(Preferences::HasKey("least"));
}

TEST_F(PreferencesTest, SavesBetweenFramesWithinASecondEvenWhileChangesKeepComing) {
  for (int frame = 1; frame <= 55; ++frame) {
    Preferences::SetInt("paid", frame);
    Preferences::Save();
    // Asking for a save writes nothing yet. The write comes with the step, and so also includes
    // "bought", which is set after the request.
    EXPECT_NE(OnDisk()["paid"], SavedValue(frame));
    Preferences::SetInt("bought", frame);
    sandbox.Step();
    EXPECT_EQ(OnDisk(), (SavedValues{{"paid", frame}, {"bought", frame}}));
  }
  // No save is requested here and a change arrives in each frame. A timer that started over with
  // each change would not run out in this loop.
  for (int frame = 1; frame <= 55; ++frame) {
    Preferences::SetInt("ticks", frame);
    sandbox.Step();
  }
  EXPECT_TRUE(OnDisk().contains("ticks"));

  sandbox.Run(1);
  storage.files.clear();
  // The same value as before, so it does not count as a change.
  Preferences::SetInt("ticks", 55);
  sandbox.Run(1);
  EXPECT_TRUE(storage.files.empty()) << "nothing changed, so nothing is written";
}

TEST_F(PreferencesTest, SavesAtOnceWhenSuspended) {
  using Kind = PlatformEvent::Kind;
  for (const Kind kind : {Kind::FocusLost, Kind::Hidden, Kind::Quit}) {
    // A different value for each event, so a write left over from the event before cannot pass for
    // this one.
    Preferences::SetInt("last", static_cast<int>(kind));
    sandbox.device.Send({kind});
    sandbox.Step();
    EXPECT_EQ(OnDisk()["last"], SavedValue(static_cast<int>(kind)));
  }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndTriedAgain) {
  const ExpectedLog report("could not be written");
  Preferences::SetInt("coins", 1);
  // Gets the 1 onto the disk, so that there is an older value to find while writing fails.
  sandbox.Run(1);
  storage.SetBroken(true);
  Preferences::SetInt("coins", 2);
  sandbox.Run(10);
  EXPECT_EQ(report.Count(), 1);
  EXPECT_EQ(OnDisk()["coins"], SavedValue(1));

  storage.SetBroken(false);
  // The failed change is still pending and is written without another one to prompt it.
  sandbox.Run(3);
  EXPECT_EQ(OnDisk()["coins"], SavedValue(2));
}

// Seconds from the first failing change. The notice shows for 8 of them after each telling.
TEST_F(PreferencesTest, AFailingSaveIsToldAgainForALaterChangeOrAnotherReasonOnceTheNoticeHasGoneAndElseOnceAMinute) {
  const ExpectedLog report("could not be written");
  const char* const full = "the disk is full";
  const char* const gone = "the save folder has been removed";
  // `at` counts seconds from the start, and `told` is the running total after the step, not the
  // number of tellings in it. The change at 3 falls under the notice already showing and is not
  // told later, while the one at 31 is held back and told by 35. The minute then counts from that
  // telling, so 80 is too early and 95 is not.
  const struct {
    double at;
    bool isChange;
    const char* reason;
    int told;
    const char* what;
  } steps[] = {{0, true, full, 1, "the first failure"},
               {3, true, full, 1, "a change while the notice shows"},
               {20, false, full, 1, "nothing new, long after that change"},
               {22, true, full, 2, "a change after the notice has gone"},
               {31, true, full, 2, "a change soon after the notice has gone waits"},
               {34, false, full, 3, "until the interval has passed"},
               {80, false, full, 3, "nothing new, within the minute"},
               {95, false, full, 4, "a minute on"},
               {98, false, gone, 4, "another reason while the notice shows waits"},
               {106, false, gone, 5, "until the interval has passed, and is not dropped"},
               {130, false, gone, 5, "the same reason again, within the minute"}};
  int told = 0;
  Preferences::Unsaved().Subscribe(&sandbox.Spawn("{}"), [&](const std::string&) { ++told; });
  const double start = Time::UnscaledNow();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // Runs up to an absolute time, so the extra second at the end of each step does not add up.
    // After the first step the clock is at 1, and reaching 3 takes 2 more.
    sandbox.Run(start + step.at - Time::UnscaledNow());
    storage.SetBroken(true, step.reason);
    // The time serves as the value because it differs at each step, and an equal value would not
    // be a change.
    if (step.isChange) Preferences::SetFloat("at", static_cast<float>(step.at));
    sandbox.Run(1);
    EXPECT_EQ(told, step.told);
  }
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyTakesOver) {
  const std::string good = WriteSaveText(kProgress);
  // Among the cases are a file cut short, valid JSON of the wrong shape, and a save in which one
  // section is a list although the others can be read.
  for (const std::string& damaged : {std::string(), good.substr(0, 30), std::string(64, '\0'), std::string("[]"),
                                     std::string(R"({"ints": {"coins": 1}, "floats": [], "texts": {}})")}) {
    const ExpectedLog warning("the save");
    StartWith(damaged, good);
    // The first number is already taken, so the damaged file has to move to the next one and leave
    // this one as it is.
    storage.files["save.damaged-1.json"] = "earlier";
    EXPECT_EQ(Preferences::GetInt("coins"), 1250);
    sandbox.Step();
    EXPECT_EQ(storage.files["save.damaged-1.json"], "earlier");
    EXPECT_EQ(storage.Read("save.damaged-2.json"), damaged);
    // The save is replaced by the good copy, although no value was changed.
    EXPECT_EQ(storage.files[SaveFiles::kSave], good);
  }
}

TEST_F(PreferencesTest, AValueOfTheWrongKindCostsOnlyItself) {
  // The last good copy is older, and lacks the name.
  const SavedValues older = {{"coins", 10}, {"level", 3}, {"rate", 0.5f}, {"speed", 1.5f}};
  std::string damaged =
      WriteSaveText({{"coins", 5597}, {"level", 7}, {"rate", 0.25f}, {"speed", 2.5f}, {"gems", 40}, {"name", "Ada"}});
  // A number too large for any, though JSON, is of no kind.
  for (const auto& [line, wrong] : {std::pair{"\"level\": 7", "\"level\": \"7\""},
                                    {"\"rate\": 0.25", "\"rate\": {}"},
                                    {"\"speed\": 2.5", "\"speed\": 1e309"},
                                    {"\"gems\": 40", "\"gems\": -2.5E+400"},
                                    {"\"name\": \"Ada\"", "\"name\": 12"}}) {
    // Each replacement keeps the file readable as JSON, so just the five values are at fault and
    // not the save as a whole.
    damaged.replace(damaged.find(line), std::string_view(line).size(), wrong);
  }
  const ExpectedLog warning("the saved value");
  StartWith(damaged, WriteSaveText(older));

  // The newer save still counts where it can be read, so this is 5597 and not the older 10. Level,
  // rate and speed fall back to the older copy, while gems and name are missing there and are
  // lost.
  EXPECT_EQ(Preferences::GetInt("coins"), 5597);
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_EQ(Preferences::GetFloat("rate"), 0.5f);
  EXPECT_EQ(Preferences::GetFloat("speed"), 1.5f);
  EXPECT_FALSE(Preferences::HasKey("gems"));
  EXPECT_FALSE(Preferences::HasKey("name"));
  // One warning for each refused value.
  EXPECT_EQ(warning.Count(), 5);
  Preferences::SetInt("coins", 5600);
  sandbox.Run(1);
  EXPECT_EQ(OnDisk(), (SavedValues{{"coins", 5600}, {"level", 3}, {"rate", 0.5f}, {"speed", 1.5f}}));
  EXPECT_EQ(storage.Read("save.damaged-1.json"), damaged) << "what was refused can still be rescued";
  EXPECT_EQ(storage.Read(SaveFiles::kLastGood), WriteSaveText(older)) << "until a launch reads the save whole";

  sandbox.Restart();
  for (const char* key : {"coins", "level", "rate", "speed"}) Preferences::GetInt(key);
  Preferences::SetInt("coins", 5601);
  sandbox.Run(1);
  // After a launch that found no fault in the save, the last good copy catches up and holds the
  // same values as the save.
  EXPECT_EQ(ReadSaveText(storage.files.at(SaveFiles::kLastGood), ""), OnDisk());
}

TEST_F(PreferencesTest, ADamagedSaveThatCannotBeMovedYetIsNotWrittenOver) {
  const ExpectedLog warning("the save");
  StartWith("damaged", WriteSaveText(kProgress));
  storage.SetBroken(true);
  // The first access, so this is where the damaged save is found, at a moment when it cannot be
  // moved. The move must be tried again before the new value is written over it.
  Preferences::SetInt("coins", 3);
  storage.SetBroken(false);
  sandbox.Run(1);
  EXPECT_EQ(storage.Read("save.damaged-1.json"), "damaged");
  EXPECT_EQ(OnDisk()["coins"], SavedValue(3));
}

TEST_F(PreferencesTest, WithNoWholeCopyWhatCanStillBeReadIsKept) {
  const ExpectedLog warning("the save");
  std::string scratched = WriteSaveText(kProgress);
  // Ends after the digits "12" of 1250. A reader that took the cut number for a whole one would
  // restore 12 coins.
  const std::string cutInANumber = scratched.substr(0, scratched.find("1250") + 2);
  // Replaces the word, its closing quote and the colon with two bytes that are not valid UTF-8, so
  // the 7 loses its key. The values around it must survive.
  scratched.replace(scratched.find("level"), 7, "\xff\xff");
  StartWith(cutInANumber, scratched);

  EXPECT_FALSE(Preferences::HasKey("level"));
  sandbox.Step();
  EXPECT_EQ(OnDisk(), (SavedValues{{"coins", 1250}, {"rate", 0.25f}, {"name", "Ada"}}));
  // The second file is set aside as well, under the next number, since it was not whole either.
  EXPECT_EQ(storage.Read("save.damaged-2.json"), scratched);
}

TEST(SaveText, ADamagedHeadingCostsNoValue) {
  for (const char* heading : {"ints", "floats", "texts"}) {
    // A letter just misspells the heading, while a quote ends the string early and shifts how all
    // that follows is paired. In both cases integers, floats and texts must still be told apart.
    for (const char* damage : {"x", "\""}) {
      std::string text = WriteSaveText(kProgress);
      text.replace(text.find(heading), 1, damage);
      SavedValues values;
      SalvageSaveText(text, values);
      EXPECT_EQ(values, kProgress) << text;
    }
  }
}

}  // namespace
