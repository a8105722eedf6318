#include "menu/hub/StageList.h"

#include "foundation/helpers/ResourceHandler.h"
#include "progress/gamedata/GameData.h"

namespace menu {

const std::vector<StageData>& ListedStages() {
  static const std::vector<StageData> kNone;
  const auto& tables = ResourcesHandler<Stages>::GetItems();
  return tables.size() == 1 ? tables[0]->StagesInformation : kNone;
}

const StageData* ListedStage(int index) {
  return index >= 0 && index < Count(ListedStages()) ? &ListedStages()[index] : nullptr;
}

void HoldSelectionToList() {
  const int selected = GameData::Stage_Selected();
  if (ListedStages().empty() || ListedStage(selected)) return;
  GameData::SetStage_Selected(Clamp(selected, 0, Count(ListedStages()) - 1));
}

float ShareOfRow(int index, int count) {
  return count > 1 ? Clamp01(static_cast<float>(index) / static_cast<float>(count - 1)) : 0.5f;
}

}  // namespace menu
