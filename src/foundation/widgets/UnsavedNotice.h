#pragma once

#include "foundation/Foundation.h"

namespace engine {
class Text;
}

namespace foundation {

/// Tells the player for a few seconds that their progress is not being saved, and why. It takes no touches, so the game
/// goes on beneath it; the save keeps being tried, and a failure that lasts is told again.
class UnsavedNotice final : public Component {
  void OnCreate() override;
  void OnFrame() override;
  void Tell(const std::string& reason);

  Ref<GameObject> _banner;
  Ref<Text> _message;
  /// Of unscaled time, so that a paused game still puts it away.
  float _left = 0;

  REFLECT(UnsavedNotice, Component, _banner, _message)
};

}  // namespace foundation
