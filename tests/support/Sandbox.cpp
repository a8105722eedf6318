/*
 * Boots the engine with a catalog of one scene, whose text is stored as an asset before the
 * restart so that the boot can load it by index 0.
 */
#include "support/Sandbox.h"

namespace support {

using namespace engine;

Sandbox::Sandbox(std::string scene, std::uint64_t seed) : Driver(seed) {
  device.SetAsset("scenes/Sandbox.json", std::move(scene));
  Restart();
}

void Sandbox::Boot() {
  Scenes::SetCatalog({"scenes/Sandbox"});
  Scenes::Load(0);
}

GameObject& Sandbox::Spawn(std::string description) {
  const std::string path = fmt::format("templates/Spawned{}", ++_spawned);
  device.SetAsset(path + ".json", std::move(description));
  return Instantiate(*Ref<GameObject>(Assets::FindTemplate(path)));
}

}  // namespace support
