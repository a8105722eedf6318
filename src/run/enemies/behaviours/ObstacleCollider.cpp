#include "run/Run.h"
#include "run/core/Obstacles.h"

namespace run {

/// Marks a collider that stops the hero's sideways movement.
class ObstacleCollider final : public Component, public IObstacle {};

REGISTER(ObstacleCollider)

}  // namespace run
