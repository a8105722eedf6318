/*
 * Registers the data assets for icons, levels, the pass, the login calendars, the wheel and the
 * time vault in one translation unit.
 */
#include "progress/rewards/IconsData.h"
#include "progress/rewards/LevelsData.h"
#include "progress/rewards/PassSettings.h"
#include "progress/rewards/RewardSchedule.h"
#include "progress/rewards/RouletteSettings.h"
#include "progress/rewards/TimeVaultSettings.h"

namespace progress {

REGISTER(IconsData)
REGISTER(LevelsData)
REGISTER(PassSettings)
REGISTER(RewardSchedule)
REGISTER(RouletteSettings)
REGISTER(TimeVaultSettings)

}  // namespace progress
