#include "app/Boot.h"

#include "engine/scene/Scenes.h"
#include "foundation/publisher/standin/StandInPublisher.h"

namespace app {

void Boot(const BootOptions& options) {
  foundation::StandInPublisher::Shared().hasDebugMenu = options.hasDebugMenu;
  engine::Scenes::SetCatalog({"scenes/Manager", "scenes/Menu", "scenes/Game"});
  engine::Scenes::Load(0);
}

}  // namespace app
