/*
 * Turns the hero's current damage rate into a health budget for a formation and splits it into
 * stacks. The types of the members are fixed first, then each gets a randomly varied stack size.
 */
#include "run/stage/AutoBalancer.h"

#include "engine/core/Random.h"
#include "progress/stages/AutoBalanceSettings.h"
#include "run/core/Damage.h"
#include "run/core/Settings.h"

namespace run {

REGISTER(AutoBalancer)

FormationMembers AutoBalancer::GenerateChildArray(const LayoutSpawnSettings& layoutSettings) const {
  const int count = layoutSettings.ChildAmount;
  if (count <= 0) return {};

  const AutoBalanceSettings& settings = _settingsManager->GetAutoBalanceSettings();
  if (settings.MaxHexesPerEnemy() < 1) Log::Error("{} must allow an enemy at least one hex", settings.Name());
  const int maxHexes = std::max(settings.MaxHexesPerEnemy(), 1);

  const float estimate = _dpsManager->GetDps();
  // Written as a comparison so that an estimate that is not a number also falls back to the
  // minimum.
  const float dps = estimate > settings.MinDps() ? estimate : settings.MinDps();
  const float multiplier = settings.Multiplier(layoutSettings.Difficulty);
  const int total = RoundToInt(settings.DesiredFightDuration() * dps * multiplier * static_cast<float>(count));
  const int average = std::max(total / count, 0);

  // The least health for each hex at which the average enemy's whole hexes number no more than the limit.
  FormationMembers formation{{}, average / SaturatingAdd(maxHexes, 1) + 1};
  // With an average of 500 and a limit of 10, an item has 500 / 11 + 1 = 46 health, and 500 / 46
  // gives 10 items; at 45 it would be 11.
  const float variation = settings.RandomHealthVariation();
  for (const EnemyType type : CalculateEnemyTypes(layoutSettings.AdditionalEnemies, count)) {
    const int health = RoundToInt(Random::Shared().Range(1 - variation, 1 + variation) * static_cast<float>(average));
    // A random 600 would make 13 items at 46 each and is held to 10.
    formation.members.push_back({type, Clamp(health / formation.healthPerHex, 1, maxHexes)});
  }
  return formation;
}

std::vector<EnemyType> AutoBalancer::CalculateEnemyTypes(const std::vector<EnemySpawnSettings>& additionalEnemies,
                                                         int childAmount) {
  std::vector<EnemyType> types(std::max(childAmount, 0), EnemyType::Basic);
  int forced = 0;
  for (const EnemySpawnSettings& special : additionalEnemies) {
    // `forced` also counts those without room: two groups of 2 in a formation of 3 fill three
    // places and reach 4, which triggers the error below.
    const int end = SaturatingAdd(forced, std::max(special.MaxAmount, 0));
    for (int i = forced; i < std::min(end, childAmount); ++i) types[i] = special.Type;
    forced = end;
  }
  if (forced > Count(types)) Log::Error("A formation of {} has no room for {} special enemies", childAmount, forced);
  return types;
}

}  // namespace run
