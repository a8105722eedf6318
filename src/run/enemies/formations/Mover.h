#pragma once

#include "run/core/GameClock.h"
#include "run/core/GameClockListener.h"

namespace run {

/// Movement on game time. It is ticked only while it is enabled, so retired formations cost nothing.
class Mover : public GameClockListener {
 protected:
  void OnEnable() override { RegisterListener(); }
  void OnDisable() override { UnregisterListener(); }
  bool ToRegisterListenerOnStart() const final { return false; }
};

}  // namespace run
