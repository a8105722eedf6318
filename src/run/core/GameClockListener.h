#pragma once

#include "run/core/GameClock.h"

namespace run {

/// A component that is ticked by game time, in the order of registration and even while it is disabled.
class GameClockListener : public Component {
 protected:
  void OnStart() override;
  void OnDestroy() override { UnregisterListener(); }

  virtual bool ToRegisterListenerOnStart() const = 0;
  virtual void OnGameTimeUpdated(float currentTime) = 0;
  /// Both do nothing when it is so already.
  virtual void RegisterListener();
  virtual void UnregisterListener();

 private:
  bool _isListening = false;
};

}  // namespace run
