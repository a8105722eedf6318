/*
 * Checks how values, collections, geometry and object states are stored in the prefs and read
 * back, with most weight on damaged records. Many tests plant raw text, either through SetString
 * or as whole files in the sandbox's storage, then open a live collection and look at three
 * things: what it holds, what was logged and what the storage contains afterwards. A damaged
 * record is mended from the last good copy where that is possible, and its original text is set
 * aside under a key ending in "::Damaged". Restart() stands for closing and reopening the game.
 */
#include <gmock/gmock.h>

#include "engine/store/SaveFiles.h"
#include "engine/store/SaveText.h"
#include "foundation/prefs/LiveDictionary.h"
#include "foundation/prefs/LiveList.h"
#include "foundation/prefs/ObjectPrefs.h"
#include "foundation/prefs/ValuePrefs.h"
#include "support/Sandbox.h"

namespace {

using namespace foundation;
using testing::ElementsAre;

// The full key is the name, a separator and the stored type, which lets one name hold values of
// several types. The tests plant and read raw text under these two keys, so they must match what
// the prefs build letter for letter.
const std::string kScoresKey = "Scores|~*~|S<Corvane.BetterPrefs+DictionaryWrapper`2[System.String,System.Int32]>";
const std::string kBagKey = "Bag|~*~|S<Corvane.BetterPrefs+ArrayWrapper`1[System.String]>";

class Prefs : public testing::Test {
 protected:
  support::Sandbox sandbox;
};

TEST_F(Prefs, OneKeyHoldsAValueOfEachKind) {
  BetterPrefs::SetBool("Key", true);
  // The bool went under a longer key of its own, so the plain "Key" is still free for the int set
  // next.
  EXPECT_FALSE(BetterPrefs::HasKey("Key"));
  BetterPrefs::SetInt("Key", 7);
  BetterPrefs::SetArray("Key", std::array{0.1f, 3e20f});
  sandbox.Restart();

  EXPECT_EQ(BetterPrefs::GetInt("Key"), 7);
  EXPECT_TRUE(BetterPrefs::GetBool("Key"));
  EXPECT_THAT(*BetterPrefs::GetList<float>("Key"), ElementsAre(0.1f, 3e20f));
  // The element type is part of the key: floats stored under this name do not count as a list of
  // ints.
  EXPECT_FALSE(BetterPrefs::GetList<int>("Key"));
  EXPECT_TRUE(BetterPrefs::GetBool("Other", true));
  // A bool is kept as an int under this key. 2 reads as false, and since the key exists the
  // default of true is not used.
  BetterPrefs::SetInt("Key|~*~|B", 2);
  EXPECT_FALSE(BetterPrefs::GetBool("Key", true));
}

TEST_F(Prefs, DamagedTextIsReportedAndALiveCollectionSetsItAside) {
  // In order: text that breaks off, a key that occurs twice, a value of the wrong type, one too
  // large for an int, a missing value, a missing "data" and a root that is not an object.
  const char* const damaged[] = {
      R"({"data":[{"Key":"a","Val)",
      R"({"data":[{"Key":"a","Value":1},{"Key":"a","Value":2}]})",
      R"({"data":[{"Key":"a","Value":"one"}]})",
      R"({"data":[{"Key":"a","Value":1e30}]})",
      R"({"data":[{"Key":"a"}]})",
      R"({"dat":[{"Key":"a","Value":1}]})",
      "[1]",
  };
  int number = 0;
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    BetterPrefs::SetString(kScoresKey, text);
    // A plain read throws and leaves the record as it is. The live dictionary below reports the
    // damage instead and starts empty.
    EXPECT_THROW((BetterPrefs::GetDictionary<std::string, int>("Scores")), JsonError);

    const support::ExpectedLog log("'Scores' is damaged");
    EXPECT_EQ(BetterPrefsDictionary_Int("Scores").Count(), 0);
    sandbox.Restart();
    BetterPrefsDictionary_Int("Scores").Set("b", 1);
    // The dictionary is opened twice with a restart between, but reported once: the first opening
    // has already moved the damaged text away, and that survives the restart.
    EXPECT_EQ(log.Count(), 1);
    // Copies from earlier rounds stay in the save, so the suffix counts up: "::Damaged",
    // "::Damaged2", up to "::Damaged7". None is overwritten.
    EXPECT_EQ(BetterPrefs::GetString(kScoresKey + "::Damaged" + (++number > 1 ? std::to_string(number) : "")), text);
  }
}

// A save from a build that writes one more member still reads whole.
TEST_F(Prefs, AMemberThatARecordDoesNotKnowIsPassedOver) {
  // "Since" inside a pair and "v" beside "data" are members the reader does not know. They must
  // not count as damage, so no copy is set aside.
  BetterPrefs::SetString(kScoresKey, R"({"data":[{"Key":"a","Value":3,"Since":"May"},{"Key":"b","Value":4}],"v":2})");
  const BetterPrefsDictionary_Int scores("Scores");
  EXPECT_EQ(scores.Count(), 2);
  EXPECT_EQ(scores.GetOr("a"), 3);
  EXPECT_EQ(scores.GetOr("b"), 4);
  EXPECT_FALSE(BetterPrefs::HasKey(kScoresKey + "::Damaged"));
}

TEST_F(Prefs, ADamagedRecordIsTakenFromTheLastGoodCopyWhichIsNotWrittenOver) {
  using engine::SaveFiles;
  // The 1x0 is not a number in JSON, so the text cannot be parsed at all and nothing inside it can
  // be kept.
  const std::string good = R"({"data":[{"Key":"a","Value":120}]})", damaged = R"({"data":[{"Key":"a","Value":1x0}]})";
  const struct {
    std::optional<std::string> lastGood;
    int kept;
    const char* warning;
  } cases[] = {
      {good, 120, "taken from the last good copy"}, {damaged, 0, "damaged too"}, {std::nullopt, 0, "starts empty"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.warning);
    engine::MemoryStorage& storage = sandbox.device.storage;
    // The restart comes before the files are planted, so that the session that ends here cannot
    // write over them. The prefs read the new files when the dictionary is opened.
    sandbox.Restart();
    storage.files = {{SaveFiles::kSave, WriteSaveText({{kScoresKey, damaged}, {"Coins", 7}})}};
    if (test.lastGood) storage.files[SaveFiles::kLastGood] = WriteSaveText({{kScoresKey, *test.lastGood}});
    // Empty in the case without a last good copy, so the comparison below also shows that none is
    // created.
    const auto lastGoodBefore = storage.Read(SaveFiles::kLastGood);

    const support::ExpectedLog warning(test.warning);
    BetterPrefsDictionary_Int scores("Scores");
    EXPECT_EQ(scores.GetOr("a"), test.kept);
    // A change to another key makes the prefs write the save, and the run gives that write its
    // time. The last good copy must still be the old one, because it may be the sole sound source
    // for the damaged record.
    BetterPrefs::SetInt("Coins", 8);
    sandbox.Run(2);
    EXPECT_EQ(storage.Read(SaveFiles::kLastGood), lastGoodBefore);
    const engine::SavedValues saved = engine::ReadSaveText(*storage.Read(SaveFiles::kSave), "");
    EXPECT_EQ(saved.at(kScoresKey + "::Damaged"), engine::SavedValue(damaged));
    EXPECT_EQ(saved.at("Coins"), engine::SavedValue(8));
  }
}

// Each a balance of the wrong kind, or a pair that cannot be told by its key, beside two sound ones.
TEST_F(Prefs, InsideADamagedRecordEachMemberThatReadsWholeIsKept) {
  using engine::SaveFiles;
  using Pairs = std::vector<std::pair<std::string, int>>;
  const std::string lastGood =
      R"({"data":[{"Key":"coins","Value":1110},{"Key":"gems","Value":40},{"Key":"hero","Value":3}]})";
  const Pairs mended = {{"coins", 2222}, {"gems", 40}, {"hero", 5}};
  const struct {
    const char* gems;
    Pairs kept;
  } cases[] = {
      {R"({"Key":"gems","Value":52.7})", mended},
      {R"({"Key":"gems","Value":2147483648})", mended},
      {R"({"Key":"gems","Value":"40"})", mended},
      {R"({"Key":"gems"})", mended},
      {R"({"Key":7,"Value":41})", mended},
      {R"({"Key":"gems","Value":41},{"Key":"gems","Value":9})", mended},
      {R"({"Key":"shards","Value":0.5})", {{"coins", 2222}, {"hero", 5}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.gems);
    const std::string damaged =
        fmt::format(R"({{"data":[{{"Key":"coins","Value":2222}},{},{{"Key":"hero","Value":5}}]}})", test.gems);
    // Two records are damaged in one save, the dictionary and the list, which is what the count of
    // copied files at the end of the loop relies on.
    const std::string save = WriteSaveText({{kScoresKey, damaged}, {kBagKey, R"({"data":["a",1.5,"c"]})"}});
    sandbox.Restart();
    engine::MemoryStorage& storage = sandbox.device.storage;
    storage.files = {
        {SaveFiles::kSave, save},
        {SaveFiles::kLastGood, WriteSaveText({{kScoresKey, lastGood}, {kBagKey, R"({"data":["x","y","z"]})"}})}};

    const support::ExpectedLog warning("is damaged");
    const BetterPrefsDictionary_Int scores("Scores");
    Pairs kept;
    // Pairs are gathered in the dictionary's own order, so the comparison also checks that the
    // mended gems stays between coins and hero.
    for (const auto& [key, value] : scores) kept.emplace_back(key, value);
    EXPECT_EQ(kept, test.kept);
    EXPECT_EQ(BetterPrefs::GetString(kScoresKey + "::Damaged"), damaged);
    // An item keeps its place, so that those after it keep theirs, and takes nothing from another at that place.
    const BetterPrefsListString bag("Bag");
    EXPECT_THAT(std::vector<std::string>(bag.begin(), bag.end()), ElementsAre("a", "", "c"));
    // The save as it was found, once however many records in it are damaged.
    sandbox.Run(1);
    EXPECT_EQ(storage.Read("save.damaged-1.json"), save);
    EXPECT_FALSE(storage.Read("save.damaged-2.json"));
  }
}

// Whatever stands at its place in the last good copy, which here holds another order, and one balance more.
TEST_F(Prefs, APairThatCannotBeToldByItsKeyTakesOnlyWhatTheDictionaryLacks) {
  using engine::SaveFiles;
  sandbox.Restart();
  sandbox.device.storage.files = {
      {SaveFiles::kSave,
       WriteSaveText(
           {{kScoresKey,
             R"({"data":[{"Key":"coins","Value":2222},{"Kex":"gems","Value":41},{"Key":"hero","Value":5}]})"}})},
      {SaveFiles::kLastGood,
       WriteSaveText(
           {{kScoresKey,
             R"({"data":[{"Key":"coins","Value":1110},{"Key":"hero","Value":3},{"Key":"gems","Value":40},{"Key":"keys","Value":2}]})"}})}};
  const support::ExpectedLog warning("is damaged");
  const BetterPrefsDictionary_Int scores("Scores");
  std::vector<std::pair<std::string, int>> kept;
  for (const auto& [key, value] : scores) kept.emplace_back(key, value);
  // Coins and hero were read whole and keep 2222 and 5. What the dictionary then lacks from the
  // last good copy is gems and keys, and both go in where the unreadable pair stood, in the order
  // of that copy.
  EXPECT_THAT(kept,
              ElementsAre(std::pair("coins", 2222), std::pair("gems", 40), std::pair("keys", 2), std::pair("hero", 5)));
}

TEST_F(Prefs, ALiveDictionaryKeepsItsOrderAndWritesOnlyChanges) {
  {
    BetterPrefsDictionary_Int scores("Scores");
    EXPECT_THAT([&] { scores.Remove("abc"); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("Key 'abc' not found in dictionary.")));
    EXPECT_THROW(scores["abc"], std::out_of_range);
    // Failed calls write nothing, so the key does not exist yet. Clear() does write, even though
    // the dictionary was empty already.
    EXPECT_FALSE(BetterPrefs::HasKey(kScoresKey));
    scores.Clear();
    EXPECT_EQ(BetterPrefs::GetString(kScoresKey), R"({"data":[]})");
    for (const char* key : {"z", "gone", "Z", "a"}) scores.Add(key, 1);
    EXPECT_THROW(scores.Add("z", 2), std::invalid_argument);
    // Setting an existing key changes its value in place, so "a" stays last. Order is that of
    // insertion, and "z" and "Z" are different keys.
    scores.Set("a", -5);
    scores.Remove("gone");
  }
  sandbox.Restart();
  const BetterPrefsDictionary_Int scores("Scores");
  EXPECT_THAT(scores.GetKeys(), ElementsAre("z", "Z", "a"));
  EXPECT_EQ(scores["z"], 1);
  EXPECT_EQ(scores["a"], -5);
}

TEST_F(Prefs, ALiveListHoldsBackChangesWhileAutoSaveIsOff) {
  const auto stored = [] { return *BetterPrefs::GetList<std::string>("Bag"); };
  BetterPrefsListString bag("Bag", {"a", "b", "a"}, true);
  // One index below the range and one just past the three items.
  for (const int index : {-1, 3}) {
    EXPECT_THROW(bag.Set(index, "x"), std::out_of_range);
    EXPECT_THROW(bag.RemoveAt(index), std::out_of_range);
  }
  EXPECT_FALSE(bag.Remove("x"));
  // Remove takes the first match alone, so the second "a" stays.
  EXPECT_TRUE(bag.Remove("a"));
  EXPECT_THAT(stored(), ElementsAre("b", "a"));

  bag.SetAutoSave(false);
  bag.Clear();
  // The Clear() was never stored, so loading drops it and brings back "b" and "a". Inserting at 2,
  // the end of the list, is allowed.
  bag.Load();
  bag.Insert(2, "c");
  EXPECT_THAT(stored(), ElementsAre("b", "a"));
  // Switching auto save on writes what was held back, without a further change.
  bag.SetAutoSave(true);
  EXPECT_THAT(stored(), ElementsAre("b", "a", "c"));
}

TEST_F(Prefs, GeometryIsConvertedOnTheWayInAndOut) {
  // All four share the name "Key" without a clash, because their stored types differ.
  ValuePrefs::SetBounds("Key", {Vec3(0), {1, 2, 3}});
  ValuePrefs::SetPlane("Key", {{0, 0, 2}, 5});
  ValuePrefs::SetQuaternion("Key", Yaw(30));
  ValuePrefs::SetRect("Key", {1, 2, 3, 4});

  EXPECT_EQ(BetterPrefs::GetString("Key|~*~|S<Corvane.BetterPrefs+BoundsWrapper>"),
            R"({"center":{"x":0,"y":0,"z":0},"size":{"x":2,"y":4,"z":6}})");
  EXPECT_EQ(ValuePrefs::GetBounds("Key").extents, Vec3(1, 2, 3));
  // The normal was given with length 2 and comes back with length 1.
  EXPECT_EQ(ValuePrefs::GetPlane("Key").normal, kForward);
  EXPECT_EQ(ValuePrefs::GetQuaternion("Key"), Yaw(30));
  EXPECT_EQ(ValuePrefs::GetRect("Key"), (Rect{1, 2, 3, 4}));
  EXPECT_FALSE(ValuePrefs::HasColor("Key"));
  EXPECT_EQ(ValuePrefs::GetColor("Key"), kClear);
}

TEST_F(Prefs, AWorldSnapshotIsRestoredUnderAnotherParent) {
  const GameObject& original = sandbox.Spawn(R"({"active": false, "position": [2, 0, 6], "scale": 4})");
  GameObject& child = sandbox.Spawn(R"({"scale": 2, "children": {"Child": {}}})").Child(0);
  // Nothing is stored under the key yet, so restoring must leave the object as it is.
  ObjectPrefs::RestoreObjectState(&child, "Key");
  EXPECT_TRUE(child.IsActiveSelf());

  ObjectPrefs::SetObjectState("Key", &original, false);
  ObjectPrefs::RestoreObjectState(&child, "Key");
  EXPECT_FALSE(child.IsActiveSelf());
  // The snapshot holds world values. Under a parent of scale 2, the position (2, 0, 6) becomes the
  // local (1, 0, 3), and scale 4 becomes 2.
  EXPECT_EQ(child.LocalPosition(), Vec3(1, 0, 3));
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

}  // namespace
