/*
 * Works out what has built up since the last claim, from dates in the save and a moment fixed at
 * construction. Guaranteed rewards grow with the elapsed time, while chance rewards are rolled
 * once per whole hour and their wins saved until the claim. GenerateRewards only lists the result,
 * so a caller that hands it out must then call Empty, or the same rewards are listed again.
 */
#include "menu/rewards/TimeVault.h"

#include "foundation/helpers/BetterRandom.h"
#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/ResourceHandler.h"
#include "progress/gamedata/GameData.h"

namespace menu {

TimeVault::TimeVault() : TimeVault(ResourceHandler<TimeVaultSettings>::GetItem(), DateHelpers::Now()) {}

TimeVault::TimeVault(const TimeVaultSettings* settings, DateTime now)
    : _settings(settings), _now(now), _lastClaim(GameData::TimeVault_LastClaim()), _elapsed(now - _lastClaim) {
  // Time beyond the maximum earns nothing, neither guaranteed amounts nor further rolls.
  if (_settings) _elapsed = std::min(_elapsed, TimeSpan::FromMinutes(_settings->MaxMinutes));
}

const TimeVaultSettings* TimeVault::Settings() const {
  return _settings && !_settings->GuaranteedRewardsPerHour.empty() ? _settings : nullptr;
}

bool TimeVault::CanClaim() const { return Settings() && _elapsed >= TimeSpan::FromMinutes(_settings->MinMinutes); }
bool TimeVault::HasReachedMax() const { return Settings() && _elapsed >= TimeSpan::FromMinutes(_settings->MaxMinutes); }

std::vector<RewardData> TimeVault::Guaranteed() const {
  if (!_settings) return {};
  std::vector<RewardData> entries = _settings->GuaranteedRewardsPerHour;
  std::erase_if(entries, [](const RewardData& entry) {
    return entry.Type != RewardType::Currency && entry.Type != RewardType::Exp;
  });
  return entries;
}

float TimeVault::HourlyRate(const RewardData& entry) const {
  const auto amount = static_cast<float>(entry.Amount);
  // At level 1 this is 0, so the stage number has no effect there. For an amount of 100, a
  // StageModifier of 1.5, a LevelModifier of 1.1, level 3 and stage 4, progress is 8 and the rate
  // 100 + 50 + 10 * 8 = 230.
  const float progress =
      static_cast<float>(GameData::Player_Level() - 1) * static_cast<float>(GameData::Stage_Current());
  return amount + (amount * _settings->StageModifier - amount) +
         (amount * _settings->LevelModifier - amount) * progress;
}

int TimeVault::Accrued(const RewardData& entry, int times) const {
  // Rounded down after the multiplication, so doubling keeps the fraction: 10 an hour for 1.25
  // hours gives 12, and doubled 25.
  return FloorToInt(HourlyRate(entry) * _elapsed.TotalHours() * times);
}

int TimeVault::GetNumberOfChecks() const {
  // Both counts start at the last claim, so part hours are not lost between rolls. With a claim at
  // 10:00, a check at 12:40 and now 15:10, 5 whole hours less 2 rolled leaves 3.
  const int hoursRolled = std::max(FloorToInt((GameData::TimeVault_LastCheck() - _lastClaim).TotalHours()), 0);
  return std::max(FloorToInt(_elapsed.TotalHours()) - hoursRolled, 0);
}

void TimeVault::CheckForChanceRewards() const {
  if (!_settings || _settings->ChanceRewardsPerHour.empty()) return;
  const int checks = GetNumberOfChecks();
  if (checks == 0) return;
  for (int check = 0; check < checks; ++check) {
    for (const TimeVaultSettings::ChanceReward& entry : _settings->ChanceRewardsPerHour) {
      // The amount is the number of separate rolls, each winning one. An amount of 3 over 2 hours
      // makes 6 rolls at the entry's percentage.
      for (int roll = 0; roll < entry.Reward.Amount; ++roll) {
        if (BetterRandom::Chance(static_cast<float>(entry.Chance) / 100)) {
          GameData::GetTimeVaultLastCheckRewards().Add(entry.Reward.Id);
        }
      }
    }
  }
  GameData::SetTimeVault_LastCheck(_now);
}

OrderedMap<std::string, int> TimeVault::Rolled() const {
  OrderedMap<std::string, int> counts;
  if (!_settings || _settings->ChanceRewardsPerHour.empty()) return counts;
  for (const std::string& id : GameData::GetTimeVaultLastCheckRewards()) ++counts[id];
  return counts;
}

std::vector<RewardData> TimeVault::GenerateRewards(bool doubleRewards) const {
  if (!CanClaim()) return {};
  // Has to run before Rolled, which reads the saved wins. A repeated call finds no hours due and
  // rolls nothing again.
  CheckForChanceRewards();

  const int times = doubleRewards ? 2 : 1;
  std::vector<RewardData> rewards;
  const auto add = [&](RewardData reward, int amount) {
    reward.Amount = amount;
    if (amount > 0) rewards.push_back(std::move(reward));
  };
  for (const RewardData& entry : Guaranteed()) add(entry, Accrued(entry, times));
  for (const auto& [id, count] : Rolled()) {
    for (const TimeVaultSettings::ChanceReward& entry : _settings->ChanceRewardsPerHour) {
      // A saved id that the settings no longer list yields nothing.
      if (entry.Reward.Id == id) add(entry.Reward, count * times);
    }
  }
  return rewards;
}

void TimeVault::Empty() {
  // Uses the moment of construction, so time that passed since then counts towards the next claim.
  _lastClaim = _now;
  _elapsed = {};
  GameData::SetTimeVault_LastClaim(_now);
  GameData::SetTimeVault_LastCheck(_now);
  GameData::GetTimeVaultLastCheckRewards().Clear();
}

}  // namespace menu
