#pragma once

#include "progress/Progress.h"
#include "progress/weapons/WeaponType.h"

namespace progress {

/// What a run earned and how it ended, saved from the moment it ends until all of it is credited. Whatever is
/// credited early is struck off in the same frame, and frames are saved whole, so however the game stops, each reward
/// and the stage's result are credited exactly once.
struct OwedRun {
  static std::string StoredName() { return "Treadfire.OwedRun"; }

  struct Cards {
    /// The name of the `WeaponType`.
    std::string Weapon;
    int Amount = 0;

    REFLECT_RECORD(Cards, Weapon, Amount)
  };

  bool IsOwed = false;
  bool IsWin = false;
  float CompletionRate = 0;
  /// The stage played, from 0.
  int Stage = 0;
  int Coins = 0;
  int Gems = 0;
  int HeroShards = 0;
  /// Never multiplied.
  std::vector<Cards> WeaponCards;
  /// The stage's milestones, by place, that this run reached.
  std::vector<int> ReachedMilestones;

  REFLECT_RECORD(OwedRun, IsOwed, IsWin, CompletionRate, Stage, Coins, Gems, HeroShards, WeaponCards, ReachedMilestones)

  /// One run's, so none of it is mended from another's: damaged, it is taken whole from the last good copy, or dropped.
  static std::optional<Json> Mend(const Json&, const Json*) { return std::nullopt; }

  /// Takes the place of any run that was owed.
  static void Owe(const OwedRun& run);
  /// What is owed; `IsOwed` is false when nothing is. A damaged record is set aside and read as nothing.
  static OwedRun Owed();
  /// Credits what is owed to that weapon now, and strikes it off.
  static void CreditCards(WeaponType type);
  /// Credits all that is still owed, with the currencies multiplied, and records the run as played. False if nothing
  /// was owed.
  static bool CreditRest(float multiplier);
};

}  // namespace progress
