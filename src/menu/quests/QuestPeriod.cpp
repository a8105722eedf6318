/*
 * Answers what is open, finished or claimable in one quest period, and records claims. The
 * constructor picks the tables and the saved dictionaries for the kind, and the other methods work
 * through those. Changes go straight to the saved values, so a view needs no storing step of its
 * own.
 */
#include "menu/quests/QuestPeriod.h"

#include "progress/gamedata/GameData.h"

namespace menu {

// Without tables the lists stay empty, while the saved dictionaries are still linked. For None
// they stay null, so only calls that go through the lists or Counter() suit it. The lifetime
// quests have no chest flags either.
QuestPeriod::QuestPeriod(Kind kind, const Quests* tables) : _kind(kind) {
  switch (kind) {
    case Kind::None:
      break;
    case Kind::Daily:
      _counters = &GameData::GetDailyQuestValues();
      _done = &GameData::GetDailyQuestDone();
      _chestsClaimed = &GameData::GetDailyStarsClaimed();
      // The daily quests come from the day's own table, yet a null `tables` leaves them out as
      // well.
      if (const Quests_Daily* today = tables ? Quests_Daily::Get(GameData::Day()) : nullptr) {
        _quests = today->Quests;
        _chests = today->Stars;
      }
      break;
    case Kind::Weekly:
      _counters = &GameData::GetWeeklyQuestValues();
      _done = &GameData::GetWeeklyQuestDone();
      _chestsClaimed = &GameData::GetWeeklyStarsClaimed();
      if (tables) {
        _quests = tables->Weekly;
        _chests = tables->WeeklyStars;
      }
      break;
    case Kind::Achievements:
      _counters = &GameData::GetAchievementsQuestValues();
      _done = &GameData::GetAchievementsQuestDone();
      if (tables) _quests = tables->Achievements;
      break;
  }
}

// With targets 5, 10 and 20 on one counter and 5 claimed, only 10 is returned. The claimed ones
// are skipped before the lowest is chosen, so claiming a quest brings up the next.
std::vector<QuestData> QuestPeriod::OpenQuests() const {
  OrderedMap<std::string, const QuestData*> lowest;
  for (const QuestData& quest : _quests) {
    if (_done->GetOr(Screen_Quests::GetQuestId(_kind, quest))) continue;
    // A new key starts as null, which the test below takes as nothing chosen yet.
    const QuestData*& chosen = lowest[quest.QuestKey];
    if (!chosen || quest.TargetAmount <= chosen->TargetAmount) chosen = &quest;
  }
  std::vector<QuestData> open;
  for (const auto& entry : lowest) open.push_back(*entry.second);
  return open;
}

int QuestPeriod::Counter(const std::string& questKey) const { return _counters ? _counters->GetOr(questKey) : 0; }

bool QuestPeriod::IsFinished(const QuestData& quest) const { return Counter(quest.QuestKey) >= quest.TargetAmount; }

// Does not check that the quest is finished or unclaimed, and a second call would add its stars
// again. A lifetime quest has no period to credit, but its stars still count towards the pass.
void QuestPeriod::MarkDone(const QuestData& quest) {
  _done->Set(Screen_Quests::GetQuestId(_kind, quest), true);
  if (quest.StarAmount <= 0) return;
  const int stars = SaturatingAdd(Stars(), quest.StarAmount);
  if (_kind == Kind::Daily) GameData::SetQuests_Stars_Daily(stars);
  if (_kind == Kind::Weekly) GameData::SetQuests_Stars_Weekly(stars);
  GameData::SetPass_Counter(SaturatingAdd(GameData::Pass_Counter(), quest.StarAmount));
}

int QuestPeriod::Stars() const {
  if (_kind == Kind::Daily) return GameData::Quests_Stars_Daily();
  return _kind == Kind::Weekly ? GameData::Quests_Stars_Weekly() : 0;
}

bool QuestPeriod::IsChestClaimed(int index) const { return _chestsClaimed->GetOr(std::to_string(index)); }

bool QuestPeriod::CanClaimChest(int index) const {
  if (index < 0 || index >= Count(_chests)) return false;
  // At least one star is needed, even for a chest that asks for 0. The range check above comes
  // first because periods without chests have no flags to read.
  return Stars() > 0 && Stars() >= _chests[index].Stars && !IsChestClaimed(index);
}

void QuestPeriod::MarkChestClaimed(int index) { _chestsClaimed->Set(std::to_string(index), true); }

void QuestPeriod::StoreChestFlags() {
  for (int i = 0; i < Count(_chests); ++i) {
    // Only missing keys are written, so a claimed chest stays claimed.
    if (const std::string key = std::to_string(i); !_chestsClaimed->HasKey(key)) _chestsClaimed->Set(key, false);
  }
}

bool QuestPeriod::CanClaimAnything() const {
  for (const QuestData& quest : OpenQuests()) {
    if (IsFinished(quest)) return true;
  }
  for (int i = 0; i < Count(_chests); ++i) {
    if (CanClaimChest(i)) return true;
  }
  return false;
}

}  // namespace menu
