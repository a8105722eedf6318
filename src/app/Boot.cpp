/*
 * Gets the game from a bare runtime to its first scene. `Boot` first checks the required tables,
 * so a faulty one stops the launch before any scene is asked for. It then takes one of two ways:
 * `BootPreview` sets a catalog with the preview scene alone, while the game proper sets up the
 * publisher and its own three scenes.
 */
#include "app/Boot.h"

#include "app/GameProgressCustomDebugger.h"
#include "engine/scene/Scenes.h"
#include "foundation/currencies/CurrenciesData.h"
#include "foundation/currencies/Currency.h"
#include "foundation/publisher/Marlinth.h"
#include "foundation/publisher/standin/StandInPublisher.h"
#include "progress/gamedata/GameData.h"
#include "progress/skills/SkillTreeUpgradesSO.h"
#include "progress/stages/LevelLayoutSO.h"
#include "progress/upgrades/RandomUpgradeSO.h"
#include "progress/upgrades/UpgradesSettingsSO.h"

namespace app {
namespace {

/// The tables that the game cannot go without. Any other faulty asset is logged and the game goes on with what it has.
void RequireTables() {
  Assets::Require<CurrenciesData>("data/CurrenciesData");
  // A table that loads can still lack a currency, so each id is looked up as well.
  for (const char* id : {kCoinsId, kGemsId, kHeroShardsId}) {
    if (!CurrenciesData::GetCurrencyData(id)) {
      throw std::runtime_error(fmt::format("data/CurrenciesData.json has no currency {}", id));
    }
  }
  Assets::Require<SkillTreeUpgradesSO>("data/SkillTreeUpgrades");
  Assets::Require<UpgradesSettingsSO>("data/upgrades/Settings");
  Assets::Require<UpgradesListSO>("data/upgrades/Upgrades");
}

void BootPreview(int stage) {
  const auto* list = Assets::Find<LevelListSO>("data/LevelList");
  // Without a level list the count is 0, so every stage is refused.
  const int count = list ? Count(list->LevelLayouts()) : 0;
  if (stage < 1 || stage > count) {
    throw std::runtime_error(fmt::format("there is no stage {}: the stages are 1 to {}", stage, count));
  }
  // The option counts from 1 and the selection from 0: stage 40 is stored as 39.
  GameData::SetStage_Selected(stage - 1);
  Scenes::SetCatalog({"scenes/Preview"});
  Scenes::Load(0);
}

}  // namespace

void Boot(const BootOptions& options) {
  RequireTables();
  // Leaves before the debug menu is set up, so `hasDebugMenu` has no effect on a preview.
  if (options.previewStage) return BootPreview(*options.previewStage);
  StandInPublisher::Shared().hasDebugMenu = options.hasDebugMenu;
  if (options.hasDebugMenu) Marlinth::AddDebugPage(std::make_unique<GameProgressCustomDebugger>());
  Scenes::SetCatalog({"scenes/Manager", "scenes/Menu", "scenes/Game"});
  Scenes::Load(0);
}

}  // namespace app
