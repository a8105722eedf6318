#pragma once

#include <string>

#include "engine/core/Json.h"
#include "foundation/Foundation.h"

/// Notes on fields, for an editor. They have no effect in the game.
namespace foundation {

/// For a text field that holds a currency's id.
struct CurrencyAttribute {};

struct GradientSamplerAttribute {
  int NumberOfSamples;
};

/// Shows a field only while another is set, or compares with a value.
struct ShowIfAttribute {
  enum class ComparisonType { Equals, NotEquals, GreaterThan, GreaterOrEqual, LessThan, LessOrEqual };
  enum class LogicalOperator { And, Or };

  explicit ShowIfAttribute(std::string conditionField, LogicalOperator join = LogicalOperator::And)
      : ConditionField(std::move(conditionField)), Operator(join) {}
  ShowIfAttribute(std::string conditionField, Json compareValue, LogicalOperator join = LogicalOperator::And)
      : ShowIfAttribute(join, std::move(conditionField), ComparisonType::Equals, std::move(compareValue)) {}
  ShowIfAttribute(std::string conditionField, ComparisonType comparison, Json compareValue)
      : ShowIfAttribute(LogicalOperator::And, std::move(conditionField), comparison, std::move(compareValue)) {}
  ShowIfAttribute(LogicalOperator join, std::string conditionField, ComparisonType comparison, Json compareValue)
      : ConditionField(std::move(conditionField)),
        CompareValue(std::move(compareValue)),
        HasCompareValue(true),
        Comparison(comparison),
        Operator(join) {}

  std::string ConditionField;
  Json CompareValue;
  bool HasCompareValue = false;
  ComparisonType Comparison = ComparisonType::Equals;
  LogicalOperator Operator;
};

}  // namespace foundation
