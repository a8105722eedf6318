/*
 * Turns the pinata's health events into pickables and, in the end, into the layout's own
 * disabling. Init hooks the handlers up to the health component; from then on hits walk through
 * the milestone list, death spills a final amount after a delay, and disabling hands the object to
 * the lane and starts a timer. The delays run on the game timer.
 */
#include "run/enemies/formations/PinataLayout.h"

#include "foundation/helpers/BetterRandom.h"
#include "run/core/GameClock.h"
#include "run/enemies/behaviours/PickableDrops.h"
#include "run/enemies/health/PinataHealth.h"

namespace run {

REGISTER(PinataLayout)

void PinataLayout::Init(const std::vector<EnemySpawnData>& members, int stackItemHealth, const ColorPalette& palette,
                        float disableAdditionalDistance, bool disableByDuration, float maxActiveDuration) {
  _pinataHealth->DamageTaken().Subscribe(this, &PinataLayout::OnPinataDamageTaken);
  _pinataHealth->Died.Subscribe(this, &PinataLayout::OnPinataDeath);
  _pinataHealth->Disabled.Subscribe(this, &PinataLayout::OnPinataDisabled);
  EnemiesLayout::Init(members, stackItemHealth, palette, disableAdditionalDistance, disableByDuration,
                      maxActiveDuration);
}

void PinataLayout::SpawnPickables(int min, int max) { _spawnPickablesOnDemand->SpawnAmountInRange(min, max); }

void PinataLayout::OnPinataDamageTaken() {
  // Only the milestone at the index is tested, so the list has to run from the highest share to
  // the lowest. With 0.75 and 0.5, a hit that leaves 0.4 passes the first, and the second waits
  // for the next hit.
  if (_currentMilestoneIndex >= _damageMilestones.size()) return;
  const PinataDamageMilestone& milestone = _damageMilestones[_currentMilestoneIndex];
  if (_pinataHealth->GetHealthRatio() > milestone.RemainingHealth) return;
  // Moving on before the roll means that a milestone whose chance fails is used up too.
  ++_currentMilestoneIndex;
  if (BetterRandom::Chance(milestone.ChanceSpawn)) {
    SpawnPickables(milestone.AmountToSpawnMin, milestone.AmountToSpawnMax);
  }
}

void PinataLayout::OnPinataDeath() {
  GameClock::InvokeByGameTimer(this, _delaySpawnPickablesOnDeath,
                               [this] { SpawnPickables(_amountToSpawnOnDeathMin, _amountToSpawnOnDeathMax); });
}

void PinataLayout::OnPinataDisabled() {
  Owner().SetParent(&_lanesManager->LaneNormal());
  GameClock::InvokeByGameTimer(this, _delayDisableLayoutAfterPinataDisable, [this] { StartDisable(); });
}

}  // namespace run
