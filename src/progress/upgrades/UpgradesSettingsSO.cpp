/*
 * Registers the asset type that holds how upgrade offers are drawn.
 */
#include "progress/upgrades/UpgradesSettingsSO.h"

namespace progress {

REGISTER(UpgradesSettingsSO)

}  // namespace progress
