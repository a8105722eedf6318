/*
 * Starts the game from damaged saves and checks how much of the player's progress survives. Each
 * test takes the values in `_sound`, damages them or their text as the seed decides, hands the
 * files to `Launch` and goes to the hub before it compares. `ExpectKept` then holds the live
 * preferences against the lines that are still whole in the text it is given. The second and third
 * tests also plant a last good copy and check what is taken from it, and the last one goes on to
 * use the menus and play a run.
 */
#include "endurance/Mutilation.h"
#include "endurance/RandomFinger.h"
#include "endurance/Seeds.h"
#include "endurance/VeteranSave.h"
#include "endurance/WayHome.h"
#include "engine/store/Preferences.h"
#include "engine/store/SaveFiles.h"
#include "foundation/app/LevelLoader.h"
#include "progress/gamedata/GameData.h"
#include "run/core/GameEvents.h"

namespace endurance {
namespace {

using namespace run;
using Files = decltype(MemoryStorage::files);

// The log sink is shared by the whole process, so the fixture swaps in its filter before a game
// starts and puts the strict sink back afterwards, or later tests would miss their warnings.
class MutilatedSave : public testing::Test {
 protected:
  /// Damage is rightly warned of. Errors still fail the test.
  MutilatedSave() {
    Log::SetSink([](Log::Level level, std::string_view message) {
      if (level == Log::Level::Error) support::ExpectedLog::Sink(level, message);
    });
  }
  ~MutilatedSave() override { Log::SetSink(support::ExpectedLog::Sink); }

  // The callback holds `files` by reference and callers pass temporaries, so it may only run while
  // the game is being constructed. The device gets a copy, which leaves the caller's map as it
  // was.
  static support::Game Launch(const Files& files, std::uint64_t seed) {
    return support::Game({.prepareDevice = [&files](auto& device) { device.storage.files = files; }, .seed = seed});
  }

  /// Checks the progress that merely reaching the hub never changes, wherever its line is still in `readable`.
  void ExpectKept(const std::string& readable) const {
    // Counts the lasting keys whether or not their lines survived. Without the final comparison, a
    // veteran save that lacked one of them would pass with nothing checked.
    int checked = 0;
    for (const auto& [key, value] : _sound) {
      // A key may carry a suffix after `|`, which is cut off here. A key without one is taken
      // whole, since `substr` accepts `npos` as a length.
      const std::string_view name = std::string_view(key).substr(0, key.find('|'));
      if (!Contains(kLasting, name)) continue;
      ++checked;
      const int* number = std::get_if<int>(&value);
      const Json written = number ? Json(*number) : Json(std::get<std::string>(value));
      // The newline in front and the ending behind pin down the whole line, so a stored 2 is not
      // found in a line that says 20. A line cut off before its newline counts as lost.
      const std::string line = fmt::format("\n    {}: {}", Json(key).Dump(), written.Dump());
      if (readable.find(line + ",\n") == readable.npos && readable.find(line + "\n") == readable.npos) continue;
      if (number) {
        EXPECT_EQ(Preferences::GetInt(key), *number) << key;
      } else {
        // Text may be a record that has gained entries since, so it is not compared for equality
        // at once.
        ExpectEntriesKept(Preferences::GetString(key), std::get<std::string>(value), key);
      }
    }
    EXPECT_EQ(checked, Count(kLasting));
  }

  // Yields the list under "data", or nothing when the text is no JSON or has no such list.
  // `EntriesKept` relies on that to tell stored dictionaries from plain text.
  static std::optional<Json> Entries(const std::string& text) {
    try {
      const Json value = Json::Parse(text);
      if (const Json* entries = value.Find("data"); entries && entries->IsArray()) return *entries;
    } catch (const JsonError&) {
    }
    return std::nullopt;
  }

  /// A stored dictionary keeps every entry it had; reading a missing one may add it at 0, which costs nothing.
  static void ExpectEntriesKept(const std::string& now, const std::string& before, const std::string& key) {
    EXPECT_TRUE(EntriesKept(now, before)) << key << ": " << now << "\nwas: " << before;
  }

  static bool ReadsAsJson(const std::string& text) {
    try {
      Json::Parse(text);
      return true;
    } catch (const JsonError&) {
      return false;
    }
  }

  // Entries are compared by their dumped text, wherever they stand in the list: [a, b] is kept by
  // [b, a, c] but not by [a, c]. Text without entries must be exactly the same.
  static bool EntriesKept(const std::string& now, const std::string& before) {
    const std::optional<Json> entries = Entries(before);
    if (!entries) return now == before;
    const std::optional<Json> kept = Entries(now);
    if (!kept) return false;
    std::vector<std::string> keptEntries;
    for (const Json& entry : kept->Items()) keptEntries.push_back(entry.Dump());
    for (const Json& entry : entries->Items()) {
      if (!Contains(keptEntries, entry.Dump())) return false;
    }
    return true;
  }

  static constexpr std::array<std::string_view, 6> kLasting = {"Game::Stage::Current",   "Game::Stage::Attempts",
                                                               "Game::Player::Name",     "Game::Abilities::Levels",
                                                               "Game::SkillTree::Index", "Game::MonthlyRewards::Day"};
  /// Records that merely reaching the hub never takes anything from.
  static constexpr std::array<std::string_view, 6> kUnchangedRecords = {
      "Currencies",        "Game::Abilities::Levels", "Game::Abilities::Progression", "Game::Stage::Attempts",
      "Game::Stage::Data", "Game::Stage::Pending"};
  const SavedValues _sound = VeteranSave();
};

/// JSON in the save's three sections, whatever their values.
bool HasTheSavesShape(const std::string& text) {
  // The list of damaged values is thrown away. Passing it lets single bad values be reported
  // there, so only a JsonError makes the answer false.
  try {
    std::vector<DamagedValue> damage;
    ReadSaveText(text, "", &damage);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

// Each page gets 0.4 seconds to open, then one random tap among the tabs and one among the popups.
// The scene is checked before both, because the first tap may already have led out of the menu.
void UseEveryPage(support::Game& game, RandomFinger& finger) {
  for (const char* button :
       {"TabBar/Shop", "TabBar/Weapons", "TabBar/Skills", "TabBar/Heroes", "TabBar/Map", "Hub/Daily", "Hub/Quests",
        "Hub/Pass", "Hub/Spin", "Hub/Vault", "Hub/Island", "Hub/Profile"}) {
    game.Tap(button);
    game.Step(4, 0.1);
    for (const char* layer : {"MenuCanvas/Tabs", "MenuCanvas/Popups"}) {
      if (Scenes::IsLoaded(kMenuScene)) finger.TapButton(&game.Find(layer));
    }
    ReturnToHub(game);
  }
}

// Holds a finger down for three seconds of play before the end is raised. The bus belongs to the
// game scene, so it can only be looked up once the run has started.
void PlayBriefly(support::Game& game, bool isWon) {
  StartRun(game);
  game.Press({0.5f, 0.3f});
  game.Step(30, 0.1);
  game.Lift();
  auto& bus = Scenes::Find(kGameScene)->Services().Resolve<IGameEventManager>();
  // A loss as the hero's death brings it, which leads through the offer to revive to the end screen.
  bus.RaiseEvent(isWon ? GameEventType::GameWon : GameEventType::PlayerDied);
  game.Step(30, 0.1);
  ReturnToHub(game);
}

TEST_F(MutilatedSave, DamagedBytesCostOnlyTheirOwnLines) {
  ForSeeds(Effort(3, 9000), [&](std::uint64_t seed) {
    Random random(seed);
    const std::string whole = WriteSaveText(_sound);
    Files files{{SaveFiles::kSave, DamageBytes(whole, random)}};
    // Seeds 0, 1 and 2 give no last good copy, a whole one and one with damage of its own, and so
    // on in threes.
    if (seed % 3 != 0) files[SaveFiles::kLastGood] = seed % 3 == 1 ? whole : DamageBytes(whole, random);

    support::Game game = Launch(files, seed);
    ReturnToHub(game);
    // A save that keeps its shape keeps every line that is whole. Otherwise a last good copy that keeps its shape takes
    // over, whatever has become of its lines.
    const std::string &save = files[SaveFiles::kSave], &lastGood = files[SaveFiles::kLastGood];
    // Looking up a missing last good copy has just added an empty one to `files`, but only after
    // the launch took its own copy, so the game never sees it.
    ExpectKept(!HasTheSavesShape(save) && HasTheSavesShape(lastGood) ? lastGood : save);
  });
}

TEST_F(MutilatedSave, AWrongCharacterInsideARecordCostsNothingThatTheLastGoodCopyHolds) {
  // Once the hub has paid what the veteran was owed, coming back to it changes none of these records.
  const SavedValues settled = [&] {
    // The text is read from the device after a restart, so it holds what the game itself wrote and
    // not what was planted. This game is gone before the loop launches others.
    support::Game game = Launch({{SaveFiles::kSave, WriteSaveText(_sound)}}, 1);
    ReturnToHub(game);
    game.Restart();
    return ReadSaveText(game.device.storage.files.at(SaveFiles::kSave), "");
  }();
  std::vector<std::string> records;
  for (const auto& [key, value] : settled) {
    const std::string_view name = std::string_view(key).substr(0, key.find('|'));
    const auto* text = std::get_if<std::string>(&value);
    if (text && text->starts_with('{') && Contains(kUnchangedRecords, name)) records.push_back(key);
  }
  // Exactly one key per name must hold a record, or some kind of record would silently never be
  // damaged.
  ASSERT_EQ(Count(records), Count(kUnchangedRecords));

  ForSeeds(Effort(6, 3000), [&](std::uint64_t seed) {
    Random random(seed);
    const std::string& key = records[random.Range(0, Count(records))];
    const std::string& sound = std::get<std::string>(settled.at(key));
    std::string damaged = sound;
    // `Range` leaves out its upper end, hence the + 1 to include '~'. The character drawn may
    // equal the old one, in which case the record stays whole and passes below.
    damaged[random.Range(0, Count(damaged))] = static_cast<char>(random.Range(' ', '~' + 1));
    SavedValues values = settled;
    values[key] = damaged;
    SCOPED_TRACE(key + " = " + damaged);

    support::Game game =
        Launch({{SaveFiles::kSave, WriteSaveText(values)}, {SaveFiles::kLastGood, WriteSaveText(settled)}}, seed);
    ReturnToHub(game);
    game.Step(30, 0.1);
    ExpectKept(WriteSaveText(values));
    // Text that still reads as a record may be taken at its word; anything else is the last good copy's.
    const std::string now = Preferences::GetString(key);
    // This ends only the current seed. A digit changed from 3 to 7 still parses and may stand,
    // while a lost quote does not parse and must bring back the sound entries.
    if (ReadsAsJson(damaged) && EntriesKept(now, damaged)) return;
    ExpectEntriesKept(now, sound, key);
    const Files& files = game.device.storage.files;
    // The stored last good copy must still have the sound record, so saving after the launch must
    // not have carried the damage into it.
    ASSERT_TRUE(files.contains(SaveFiles::kLastGood));
    const SavedValues lastGood = ReadSaveText(files.at(SaveFiles::kLastGood), SaveFiles::kLastGood);
    ExpectEntriesKept(std::get<std::string>(lastGood.at(key)), sound, key);
    // What was refused can still be rescued from the save.
    const SavedValues saved = ReadSaveText(files.at(SaveFiles::kSave), "");
    // The search goes by value, so the refused text may lie under whatever key it was put.
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(),
                            [&](const auto& entry) { return entry.second == SavedValue(damaged); }));
  });
}

TEST_F(MutilatedSave, AValueOfTheWrongKindCostsOnlyItself) {
  // An older last good copy, which has less of everything and lacks some values.
  SavedValues older;
  for (const auto& [key, value] : _sound) {
    const int* number = std::get_if<int>(&value);
    // Numbers are halved, so that a value from this copy can be told from one in the save: 9
    // becomes 4. Keys whose length divides by five are left out, such as Game::Stage::Current with
    // its 20 characters.
    if (key.size() % 5 != 0) older.emplace(key, number ? SavedValue(*number / 2) : value);
  }
  ForSeeds(Effort(3, 300), [&](std::uint64_t seed) {
    Random random(seed);
    std::string text = WriteSaveText(_sound);
    std::vector<std::string> damaged;
    std::string trace = "damaged:";
    // Spoils one to three values. Drawing the same one twice does no harm, since its line is still
    // found by its key.
    for (int count = random.Range(1, 4); count > 0; --count) {
      auto entry = std::next(_sound.begin(), random.Range(0, Count(_sound)));
      text = WrongKind(std::move(text), entry->first, entry->second);
      damaged.push_back(entry->first);
      trace += " " + entry->first;
    }
    SCOPED_TRACE(trace);

    support::Game game = Launch({{SaveFiles::kSave, text}, {SaveFiles::kLastGood, WriteSaveText(older)}}, seed);
    ReturnToHub(game);
    ExpectKept(text);
    for (const std::string& key : damaged) {
      const auto good = older.find(key);
      const std::string_view name = std::string_view(key).substr(0, key.find('|'));
      // Only a lasting value that the older copy has can be predicted. It must now read as the
      // halved number, which shows that the copy filled the gap.
      if (good == older.end() || !Contains(kLasting, name)) continue;
      if (const int* number = std::get_if<int>(&good->second)) EXPECT_EQ(Preferences::GetInt(key), *number) << key;
    }
  });
}

TEST_F(MutilatedSave, WithAbsurdValuesEveryPageOpensAndARunCanBePlayed) {
  ForSeeds(Effort(2, 1000), [&](std::uint64_t seed) {
    Random random(seed);
    // Between a tenth and four fifths of the values are spoilt, and there is no last good copy to
    // fall back on, so the game has to live with what it reads.
    const std::string text = WriteSaveText(MakeAbsurd(_sound, random.Range(0.1f, 0.8f), random));

    support::Game game = Launch({{SaveFiles::kSave, text}}, seed);
    ReturnToHub(game);
    ExpectKept(text);
    // Balances may have been planted as low as INT_MIN, yet none may show as negative in the hub.
    for (const Currency* balance : {GameData::Currency_Coins(), GameData::Currency_Gems(), GameData::Currency_Hero()}) {
      EXPECT_GE(balance->GetValue(), 0);
    }
    RandomFinger finger(game, seed);
    UseEveryPage(game, finger);
    PlayBriefly(game, seed % 2 == 0);
  });
}

}  // namespace
}  // namespace endurance
