/*
 * Builds the label of an upgrade's effect: its action, preceded by its event if it has one.
 */
#include "progress/upgrades/UpgradeItemData.h"

#include <fmt/core.h>

namespace progress {

std::string UpgradeItemData::GetDisplayString() const {
  if (EventType == UpgradeEventType::None) return std::string(engine::EnumName(ActionType));
  return fmt::format("{} - {}", engine::EnumName(EventType), engine::EnumName(ActionType));
}

}  // namespace progress
