/*
 * Scatters power-ups along a section as the hero advances. The section's start fixes a plan of
 * distances and kinds, drawn from a limited stock. Each tick then compares the distance covered
 * with the plan and tries to place what is due, keeping an entry for later ticks while its spots
 * are taken. A boss or the section's end drops the plan and starts the removal of what is out.
 */
#include "run/pickups/RandomPickablesSpawner.h"

#include "foundation/helpers/BetterRandom.h"
#include "progress/stages/SectionLayoutSO.h"
#include "run/core/TargetingHelper.h"

namespace run {

REGISTER(RandomPickablesSpawner)

void RandomPickablesSpawner::OnStart() {
  GameClockListener::OnStart();
  _eventManager->RegisterListener(GameEventType::SectionStarted, this, &RandomPickablesSpawner::OnSectionStarted);
  _eventManager->RegisterListener(GameEventType::BossSpawned, this, &RandomPickablesSpawner::Clear);
  _eventManager->RegisterListener(GameEventType::SectionEnded, this, &RandomPickablesSpawner::Clear);
}

void RandomPickablesSpawner::OnSectionStarted() {
  const SectionLayoutSO& section = _sectionManager->GetCurrentSectionData();
  if (!section.ToSpawnPickables() || !section.SpawnPickablesRandomly()) return;

  // Planned distances count from here, and each tick subtracts it from the current distance.
  _sectionInitialDistance = _lanesManager->GetCurrentDistance();
  _pickablesSpawnData.clear();
  std::vector<PickableType> stock = DrawStock();
  float distance = _minDistanceFirstSpawn;
  // Stops at whichever runs out first: with 3 wanted and 2 in stock, 2 are planned.
  for (int left = _pickablesAmountMinMax.GetRandomValue(); left > 0 && !stock.empty(); --left) {
    // With the defaults, the first entry lies between 3 and 10. If it falls at 5, the next lies
    // between 8 and 15. The distances only grow, which the tick relies on.
    distance += BetterRandom::Range(0.f, _spawnAttemptDistanceRange);
    const auto drawn = stock.begin() + BetterRandom::Range(0, Count(stock));
    _pickablesSpawnData.push_back({distance, *drawn});
    // Removing the drawn item keeps a kind from being planned more often than it was stocked.
    stock.erase(drawn);
    distance += _minDistanceBetweenPickables;
  }
}

std::vector<PickableType> RandomPickablesSpawner::DrawStock() const {
  std::vector<PickableType> stock;
  const auto add = [&](MinMax amount, PickableType type) {
    // A negative draw counts as none.
    stock.insert(stock.end(), std::max(amount.GetRandomValue(), 0), type);
  };
  add(_pickableHpMinMax, PickableType::Hp);
  add(_pickableFrenzyMinMax, PickableType::Frenzy);
  add(_pickableSuperChargeMinMax, PickableType::SuperCharge);
  add(_pickableStarRushMinMax, PickableType::StarRush);
  return stock;
}

void RandomPickablesSpawner::OnGameTimeUpdated(float) {
  const float distance = _lanesManager->GetCurrentDistance() - _sectionInitialDistance;
  for (int i = 0; i < Count(_pickablesSpawnData); ++i) {
    const PickableSpawnData entry = _pickablesSpawnData[i];
    // The plan is in order of distance, so nothing after this entry is due either.
    if (entry.Distance > distance) return;
    const bool isSpawned = TrySpawn(entry.Type);
    if (isSpawned || distance - entry.Distance > _spawnAttemptDistanceRange) {
      _pickablesSpawnData.erase(_pickablesSpawnData.begin() + i);
    }
    if (isSpawned) return;
  }
}

bool RandomPickablesSpawner::TrySpawn(PickableType type) {
  // If all tries hit something, the caller keeps the entry and tries again on a later tick, until
  // its wait is over.
  constexpr int kTries = 3;
  for (int i = 0; i < kTries; ++i) {
    const Vec3 spot(BetterRandom::Range(_spawnXMinMax.x, _spawnXMinMax.y), 0, _spawnZ);
    if (TargetingHelper::Touches(spot, _spawnRadius, TargetingHelper::DamageableLayerMaskValue())) continue;
    _spawnedPickables.Spawn(*_pickablePool, type, spot, _lanesManager->LaneNormal());
    return true;
  }
  return false;
}

void RandomPickablesSpawner::Clear() {
  // Entries left in the plan would otherwise go on spawning after the boss appears or the section
  // ends.
  _pickablesSpawnData.clear();
  _spawnedPickables.ClearAfter(this, _despawnDelay);
}

}  // namespace run
