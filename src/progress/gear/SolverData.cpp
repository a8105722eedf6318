/*
 * Applies modifiers to attributes by rules looked up per modifier id. The given amounts are left
 * untouched, since the results go into a copy.
 */
#include "progress/gear/SolverData.h"

#include "foundation/helpers/ResourceHandler.h"

namespace progress {

REGISTER(SolverData)

const SolverData* SolverData::GetFile() { return ResourceHandler<SolverData>::GetItem(); }

const SolverActionData::SolverAction* SolverData::FindAction(std::string_view modifierId) {
  const SolverData* file = GetFile();
  if (!file) return nullptr;
  for (const SolverActionData& solver : file->Solvers) {
    if (solver.ModifierId == modifierId) return &solver.SolverData;
  }
  return nullptr;
}

ParameterTotals SolverData::Solve(const ParameterTotals::Amounts& primaryAttributes,
                                  const ParameterTotals::Amounts& modifiers) {
  ParameterTotals solved{primaryAttributes, {}};
  // For an attribute of 200, an addition of 10 and a percentage of 15 give 200 + 10 + 30 = 240 in
  // either order.
  for (const auto& [id, value] : modifiers) {
    const auto* action = FindAction(id);
    float* attribute = action ? solved.PrimaryAttributes.Find(action->PrimaryAttribute) : nullptr;
    // A modifier without a rule, or whose target is not among the given attributes, is kept as a
    // modifier.
    if (!attribute) {
      solved.Modifiers[id] = value;
    } else if (action->Action == SolverActionData::ActionType::Addition) {
      *attribute += value;
    } else {
      *attribute += value / 100 * primaryAttributes.At(action->PrimaryAttribute);
    }
  }
  return solved;
}

}  // namespace progress
