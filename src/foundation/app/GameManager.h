#pragma once

#include "foundation/Foundation.h"

namespace foundation {

/// Base of the manager scene's game manager: it locks the frame rate and calls its hooks in order.
class GameManager : public Component {
 protected:
  virtual void AnalyticsSetup() {}
  virtual void OnAwake() {}
  /// Once, in the first frame, after `OnStart`.
  virtual void Init() {}

 private:
  void OnCreate() final;
  void OnFrame() final;

  /// 0 or less leaves the rate to the display.
  int _frameRateLock = 45;
  bool _inited = false;

  REFLECT(GameManager, Component, _frameRateLock)
};

}  // namespace foundation
