#include "app/Boot.h"

#include "app/GameProgressCustomDebugger.h"
#include "engine/scene/Scenes.h"
#include "foundation/publisher/Marlinth.h"
#include "foundation/publisher/standin/StandInPublisher.h"
#include "progress/gamedata/GameData.h"
#include "progress/stages/LevelLayoutSO.h"

namespace app {
namespace {

void BootPreview(int stage) {
  const auto* list = Assets::Find<LevelListSO>("data/LevelList");
  const int count = list ? Count(list->LevelLayouts()) : 0;
  if (stage < 1 || stage > count) {
    throw std::runtime_error(fmt::format("there is no stage {}: the stages are 1 to {}", stage, count));
  }
  GameData::SetStage_Selected(stage - 1);
  Scenes::SetCatalog({"scenes/Preview"});
  Scenes::Load(0);
}

}  // namespace

void Boot(const BootOptions& options) {
  if (options.previewStage) return BootPreview(*options.previewStage);
  StandInPublisher::Shared().hasDebugMenu = options.hasDebugMenu;
  if (options.hasDebugMenu) Marlinth::AddDebugPage(std::make_unique<GameProgressCustomDebugger>());
  Scenes::SetCatalog({"scenes/Manager", "scenes/Menu", "scenes/Game"});
  Scenes::Load(0);
}

}  // namespace app
