/*
 * Registers the single upgrade and the upgrade list as asset types.
 */
#include "progress/upgrades/RandomUpgradeSO.h"

#include "engine/graphics/Sprite.h"

namespace progress {

REGISTER(RandomUpgradeSO)
REGISTER(UpgradesListSO)

}  // namespace progress
