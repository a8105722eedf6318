#pragma once

#include "foundation/Foundation.h"

namespace foundation {

/// Keeps its object exactly where another is.
class HardFollow final : public Component {
 public:
  void SetTarget(GameObject* target) { _target = target; }

 private:
  void OnLateFrame() override;

  Ref<GameObject> _target;
  bool _followPosition = true;
  bool _followRotation = false;

  REFLECT(HardFollow, Component, _target, _followPosition, _followRotation)
};

}  // namespace foundation
