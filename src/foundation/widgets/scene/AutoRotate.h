#pragma once

#include "foundation/Foundation.h"

namespace foundation {

/// Turns its object at a steady rate.
class AutoRotate final : public Component {
 public:
  void SetSpeed(Vec3 speed) { _speed = speed; }

 private:
  void OnFrame() override;

  /// Degrees a second.
  Vec3 _speed{0};
  Space _space = Space::Self;

  REFLECT(AutoRotate, Component, _speed, _space, SetSpeed)
};

}  // namespace foundation
