/*
 * Builds the one-line label of a formation; an empty display text drops its dash too, so no gap
 * shows.
 */
#include "progress/stages/LayoutSpawnSettings.h"

namespace progress {

std::string LayoutSpawnSettings::GetDisplayString() const {
  if (!LayoutPrefab) return {};
  return fmt::format("{}s - {}{}{} - {} enemies - {}", TimeSinceStartToSpawn, DisplayText,
                     DisplayText.empty() ? "" : " - ", LayoutPrefab->Name(), ChildAmount, EnumName(Difficulty));
}

}  // namespace progress
