/*
 * Formats a reward as one line of text, without its icon.
 */
#include "progress/rewards/RewardData.h"

namespace progress {

std::string RewardData::ToString() const {
  return fmt::format("Type: {}, Id: {}, Amount: {}", EnumName(Type), Id, Amount);
}

}  // namespace progress
