/*
 * Walks the object trees of the loaded scenes depth first, counting what is active and folding
 * addresses and states into an order-dependent hash.
 */
#include "support/Census.h"

#include "engine/scene/Scenes.h"
#include "run/projectiles/Projectile.h"

namespace support {

using namespace engine;

namespace {

void Visit(const GameObject& object, Census& census) {
  const std::size_t state = std::size_t{object.Life()} * 2 + object.IsActive();
  census.fingerprint = (census.fingerprint * 31 + reinterpret_cast<std::size_t>(&object)) * 31 + state;
  // The hash comes before this return, so an inactive object still marks the fingerprint, while
  // its children are skipped.
  if (!object.IsActive()) return;
  ++census.objects;
  if (object.Get<run::IProjectile>()) ++census.projectiles;
  for (const GameObject* child : object.Children()) Visit(*child, census);
}

}  // namespace

Census Census::Take() {
  Census census;
  for (const auto& scene : Scenes::Loaded()) Visit(scene->Root(), census);
  return census;
}

}  // namespace support
