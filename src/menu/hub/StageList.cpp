/*
 * Keeps the stored stage selection within the list and turns a row into a scroll position.
 */
#include "menu/hub/StageList.h"

#include "progress/gamedata/GameData.h"

namespace menu {

void HoldSelectionToList() {
  const int selected = GameData::Stage_Selected();
  if (ListedStages().empty() || ListedStage(selected)) return;
  GameData::SetStage_Selected(Clamp(selected, 0, Count(ListedStages()) - 1));
}

// Row 1 of 5 lies at 0.25. A count of one would divide by zero.
float ShareOfRow(int index, int count) {
  return count > 1 ? Clamp01(static_cast<float>(index) / static_cast<float>(count - 1)) : 0.5f;
}

}  // namespace menu
