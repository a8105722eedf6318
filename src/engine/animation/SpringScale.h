#pragma once

#include "engine/animation/Spring.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Springs its object's scale.
class SpringScale final : public Component {
 public:
  /// From the scale that the object has now.
  void SpringTo(Vec3 scale);
  /// Knocks it away from its target by about `amount`; it swings back by itself.
  void Nudge(Vec3 amount);

 private:
  void OnDisable() override;
  void OnFrame() override;

  Spring _spring;

  REFLECT(SpringScale, Component, _spring, SpringTo, Nudge)
};

}  // namespace engine
