#pragma once

#include "engine/core/DateTime.h"
#include "menu/Menu.h"
#include "progress/rewards/TimeVaultSettings.h"

namespace menu {

/// The vault as it stands at one moment. All its state is in the save: the dates of the last claim and the last roll,
/// and what the rolls have won. Every whole hour after the last claim is rolled exactly once.
class TimeVault {
 public:
  /// The game's own vault, now.
  TimeVault();
  /// Without settings it earns nothing.
  TimeVault(const TimeVaultSettings* settings, DateTime now);

  /// Null if the vault earns nothing.
  const TimeVaultSettings* Settings() const;
  TimeSpan Elapsed() const { return _elapsed; }
  bool CanClaim() const;
  bool HasReachedMax() const;

  /// The guaranteed entries that take part: currencies and experience.
  std::vector<RewardData> Guaranteed() const;
  float HourlyRate(const RewardData& entry) const;
  int Accrued(const RewardData& entry, int times = 1) const;

  /// The hours that have not been rolled yet.
  int GetNumberOfChecks() const;
  void CheckForChanceRewards() const;
  /// How often each id was won, in the order of the first wins.
  OrderedMap<std::string, int> Rolled() const;

  /// What a claim would give, after the rolls that are due; nothing while it is too early.
  std::vector<RewardData> GenerateRewards(bool doubleRewards) const;
  /// Starts it anew from this moment.
  void Empty();

 private:
  const TimeVaultSettings* _settings;
  DateTime _now;
  DateTime _lastClaim;
  TimeSpan _elapsed;
};

}  // namespace menu
