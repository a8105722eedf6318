#pragma once

#include "foundation/prefs/LiveDictionary.h"
#include "menu/quests/Screen_Quests.h"

namespace menu {

/// One period's tables joined with what the save holds of it. It is a view, made for one question or one claim.
class QuestPeriod {
 public:
  using Kind = QuestsScreen::FocusTarget;

  /// `tables` may be null. `None` has no quests, and the lifetime quests have no stars.
  QuestPeriod(Kind kind, const Quests* tables);

  /// For each counter, in the order of the table, the unclaimed quest with the lowest target; of equals, the last.
  std::vector<QuestData> OpenQuests() const;
  int Counter(const std::string& questKey) const;
  bool IsFinished(const QuestData& quest) const;
  /// Also adds its stars to the period and to the pass.
  void MarkDone(const QuestData& quest);

  int Stars() const;
  std::span<const Quests::QuestStarsData> Chests() const { return _chests; }
  bool IsChestClaimed(int index) const;
  bool CanClaimChest(int index) const;
  void MarkChestClaimed(int index);
  /// Gives each chest that has no flag in the save an unclaimed one.
  void StoreChestFlags();

  bool CanClaimAnything() const;

 private:
  Kind _kind;
  std::span<const QuestData> _quests;
  std::span<const Quests::QuestStarsData> _chests;
  BetterPrefsDictionary_Int* _counters = nullptr;
  BetterPrefsDictionary_Boolean* _done = nullptr;
  BetterPrefsDictionary_Boolean* _chestsClaimed = nullptr;
};

}  // namespace menu
