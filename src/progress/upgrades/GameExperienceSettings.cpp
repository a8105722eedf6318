/*
 * Registers the experience settings asset and lists the level thresholds that they produce.
 */
#include "progress/upgrades/GameExperienceSettings.h"

namespace progress {

REGISTER(GameExperienceSettings)

std::vector<int> GameExperienceSettings::ExampleLevels() const {
  constexpr int kMostLevels = 100;
  std::vector<int> levels{_initialPointsToLvlUp};
  // The defaults give 30, 45, 67, 100 and so on up to 1135, the first past the cap. The count ends
  // a list that does not grow.
  while (levels.back() < _maxPointsToLvlUp && Count(levels) <= kMostLevels) {
    levels.push_back(TruncateToInt(static_cast<float>(levels.back()) * _multiplePointsToLvlUp));
  }
  return levels;
}

}  // namespace progress
