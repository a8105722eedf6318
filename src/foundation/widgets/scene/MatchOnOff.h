#pragma once

#include "foundation/Foundation.h"

namespace foundation {

/// Switches another object on and off with itself.
class MatchOnOff final : public Component {
  void OnEnable() override;
  void OnDisable() override;

  Ref<GameObject> _target;

  REFLECT(MatchOnOff, Component, _target)
};

}  // namespace foundation
