/*
 * Rolls a named chance: an unset one fails, 1 or more succeeds without drawing.
 */
#include "run/upgrades/ChanceManager.h"

#include "foundation/helpers/BetterRandom.h"

namespace run {

bool ChanceManager::IsChanceMet(ChanceType type) {
  const float* chance = _chances.Find(type);
  return chance && (*chance >= 1 || BetterRandom::Chance(*chance));
}

}  // namespace run
