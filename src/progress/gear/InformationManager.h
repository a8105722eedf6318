#pragma once

#include "progress/gear/SolverData.h"

namespace progress {

/// Sums what the worn gear and the level-gated skill tree give. Unsolved totals list every parameter, in table order.
class InformationManager {
 public:
  static ParameterTotals GetFinalInfo();
  static ParameterTotals GetCollectedInfo();
  static ParameterTotals GetLoadoutInfo();
  /// Only the authored levels count. Throws for a bought skill whose parameter is not listed.
  static ParameterTotals GetSkillTreeInfo();
};

}  // namespace progress
