#pragma once

#include "foundation/Foundation.h"

namespace engine {
class Text;
}

namespace foundation {

/// Tells the player for a few seconds that their progress is not being saved, and why. It takes no touches, so the game
/// goes on beneath it, and a run, whose band and road are all in use, has a place for it of its own. The save keeps
/// being tried, and a failure that lasts is told again.
class UnsavedNotice final : public Component {
  void OnCreate() override;
  void OnFrame() override;
  void Tell(const std::string& reason);
  /// In the place for the scene beneath, which may change while it shows.
  void Place();

  Ref<GameObject> _banner;
  Ref<Text> _message;
  Ref<GameObject> _inRun;
  Ref<GameObject> _elsewhere;
  /// Of unscaled time, so that a paused game still puts it away.
  float _left = 0;

  REFLECT(UnsavedNotice, Component, _banner, _message, _inRun, _elsewhere)
};

}  // namespace foundation
