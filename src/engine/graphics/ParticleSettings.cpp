/*
 * Reads a spread as a pair whose two parts become its ends.
 */
#include "engine/graphics/ParticleSettings.h"

#include "engine/scene/Loader.h"

namespace engine {

void Spread::Load(const Json& json, const Loader& loader) {
  Vec2 ends(0);
  loader.Read(json, ends);
  *this = {ends.x, ends.y};
}

}  // namespace engine
