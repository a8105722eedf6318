#pragma once

#include "engine/graphics/Sprite.h"
#include "progress/Progress.h"

namespace progress {

/// One prize of a calendar, quest, pass, wheel, vault, level or milestone.
struct RewardData {
  enum class RewardType { Other, Currency, Exp, Gear };

  RewardType Type = RewardType::Other;
  /// A currency's id, or a gear item's id and its quality joined by "|".
  std::string Id{};
  const Sprite* Icon = nullptr;
  int Amount = 0;

  std::string ToString() const;

  REFLECT_RECORD(RewardData, Type, Id, Icon, Amount)
};

using RewardType = RewardData::RewardType;
REFLECT_ENUM(RewardType, Other, Currency, Exp, Gear)

}  // namespace progress
