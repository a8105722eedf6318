#pragma once

#include "foundation/publisher/standin/StandInOverlay.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace foundation {

/// Stands in for a rewarded video: it counts down and closes by itself, unless the player closes it first.
class VideoCard final : public StandInOverlay {
 public:
  /// `onClosed` is told whether it ran to its end.
  void Play(std::function<void(bool)> onClosed);

 private:
  void OnFrame() override;
  void Display();

  float _duration = 3;
  Ref<Text> _countdown;
  Ref<Slider> _progress;
  float _remaining = 0;

  REFLECT(VideoCard, StandInOverlay, _duration, _countdown, _progress)
};

}  // namespace foundation
