#include "progress/stages/LevelLayoutSO.h"
#include "progress/stages/Stages.h"
#include "progress/stages/StagesMetaDataList.h"
#include "support/Sandbox.h"

namespace {

using namespace progress;

/// One line for each missing part: the file to mend, and what it lacks.
void Lacks(std::string_view file, std::string_view what) { ADD_FAILURE() << file << ": " << what; }

constexpr std::string_view kStages = "content/data/Stages.json";

// A stage added by the recipe with one of its parts left out would play nothing, play on without a boss, borrow
// another's picture or silently take the toughness and prize of the stages past the list.
TEST(StageRecipe, EveryStageInTheListHasEveryPartOfItsRecipe) {
  const support::Sandbox sandbox;
  const std::vector<const LevelLayoutSO*>& levels = Assets::Find<LevelListSO>("data/LevelList")->LevelLayouts();
  const int rows = StagesMetaDataList::GetData().ListedStages();
  const std::vector<StageData>& stages = Assets::Find<Stages>("data/Stages")->StagesInformation;
  std::map<const Sprite*, std::string> pictures;
  for (int index = 0; index < Count(levels); ++index) {
    const int stage = index + 1;
    const std::string file = fmt::format("content/{}.json", levels[index]->Path());
    if (index >= rows) {
      Lacks("content/data/StagesMetaDataList.json",
            fmt::format("no row of _stagesMetaData for stage {}, so it takes the figures of the stages past the list",
                        stage));
    }
    const auto& sections = levels[index]->SectionLayouts();
    if (sections.empty()) {
      Lacks(file, "no _sectionLayouts, so the stage plays nothing");
    } else if (sections.back()->IndicationType() != SectionIndicationType::Boss) {
      Lacks(file, fmt::format("the last of _sectionLayouts, {}, is no boss section", sections.back()->Path()));
    }
    if (index >= Count(stages)) {
      Lacks(kStages, fmt::format("no stage.{} in StagesInformation", stage));
      continue;
    }
    const StageData& data = stages[index];
    if (!data.Icon) {
      Lacks(kStages, fmt::format("{} has no Icon", data.Id));
    } else if (const auto [other, isOwn] = pictures.emplace(data.Icon, data.Id); !isOwn) {
      Lacks(kStages, fmt::format("{} has the Icon of {}, {}: each stage in the list has a picture of its own", data.Id,
                                 other->second, data.Icon->Name()));
    }
  }
}

}  // namespace
