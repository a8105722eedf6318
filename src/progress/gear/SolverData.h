#pragma once

#include "progress/Progress.h"

namespace progress {

/// Amounts by the id of their parameter.
struct ParameterTotals {
  using Amounts = OrderedMap<std::string, float>;

  Amounts PrimaryAttributes;
  Amounts Modifiers;
};

struct SolverActionData {
  enum class ActionType { Addition, PercentageAddition };

  struct SolverAction {
    /// The attribute that the modifier feeds; empty for none.
    std::string PrimaryAttribute;
    ActionType Action = ActionType::Addition;

    REFLECT_RECORD(SolverAction, PrimaryAttribute, Action)
  };

  std::string ModifierId;
  SolverAction SolverData;

  REFLECT_RECORD(SolverActionData, ModifierId, SolverData)
};
REFLECT_ENUM(SolverActionData::ActionType, Addition, PercentageAddition)

/// How modifiers feed the primary attributes.
class SolverData final : public DataAsset {
 public:
  /// Null if there is none.
  static const SolverData* GetFile();
  /// Null for a modifier that has no solver.
  static const SolverActionData::SolverAction* FindAction(std::string_view modifierId);
  /// Folds the modifiers that feed an attribute into it, and hands the others back. Percentages are of the attribute
  /// as it was given, so they do not compound.
  static ParameterTotals Solve(const ParameterTotals::Amounts& primaryAttributes,
                               const ParameterTotals::Amounts& modifiers);

  /// One for each modifier, in their order.
  std::vector<SolverActionData> Solvers;

  REFLECT(SolverData, DataAsset, Solvers)
};

}  // namespace progress
