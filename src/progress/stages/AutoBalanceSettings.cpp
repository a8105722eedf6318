/*
 * Picks the authored multiplier for a difficulty.
 */
#include "progress/stages/AutoBalanceSettings.h"

namespace progress {

REGISTER(AutoBalanceSettings)

float AutoBalanceSettings::Multiplier(LayoutDifficulty difficulty) const {
  switch (difficulty) {
    case LayoutDifficulty::VeryEasy:
      return _veryEasyMultiplier;
    case LayoutDifficulty::Easy:
      return _easyMultiplier;
    case LayoutDifficulty::Hard:
      return _hardMultiplier;
    case LayoutDifficulty::VeryHard:
      return _veryHardMultiplier;
    // Serves `Normal`, and also any value without a case, so a new difficulty counts as normal
    // until it gets one.
    default:
      return _normalMultiplier;
  }
}

}  // namespace progress
