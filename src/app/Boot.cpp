#include "app/Boot.h"

#include "engine/scene/Scenes.h"

namespace app {

void Boot() {
  engine::Scenes::SetCatalog({"scenes/Manager", "scenes/Menu", "scenes/Game"});
  engine::Scenes::Load(0);
}

}  // namespace app
