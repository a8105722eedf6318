/*
 * Finds the table of stages and looks up its entries by index.
 */
#include "progress/stages/Stages.h"

#include "foundation/helpers/ResourceHandler.h"

namespace progress {

REGISTER(Stages)

const std::vector<StageData>& ListedStages() {
  // Static, since the function returns a reference that must outlive the call.
  static const std::vector<StageData> kNone;
  const auto& tables = ResourcesHandler<Stages>::GetItems();
  return tables.size() == 1 ? tables[0]->StagesInformation : kNone;
}

const StageData* ListedStage(int index) {
  return index >= 0 && index < Count(ListedStages()) ? &ListedStages()[index] : nullptr;
}

}  // namespace progress
