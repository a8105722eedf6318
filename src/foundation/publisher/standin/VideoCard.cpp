/*
 * Runs the countdown in unscaled time, since the game is frozen, and reports at closing whether it
 * reached zero.
 */
#include "foundation/publisher/standin/VideoCard.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace foundation {

REGISTER(VideoCard)

void VideoCard::Play(std::function<void(bool)> onClosed) {
  _remaining = _duration;
  Display();
  Open([this, onClosed = std::move(onClosed)] { onClosed(_remaining <= 0); });
}

void VideoCard::OnFrame() {
  StandInOverlay::OnFrame();
  // Stops the count once closing has begun, so an early close cannot still turn into a completed
  // one.
  if (IsClosing()) return;
  _remaining -= Time::UnscaledDelta();
  Display();
  if (_remaining <= 0) Close();
}

void VideoCard::Display() {
  // With 2.4 of 3 seconds left, the text is 3 and the progress 0.2.
  _countdown->SetText(std::to_string(std::max(1, CeilToInt(_remaining))));
  _progress->SetValue(1 - _remaining / _duration);
}

}  // namespace foundation
