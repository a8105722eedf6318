/*
 * Runs its cues from one routine: `Play` cancels the one under way and starts another, which waits
 * frame by frame until the next cue is due.
 */
#include "engine/animation/Timeline.h"

#include "engine/core/Time.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER(Timeline)

void Timeline::OnEnable() {
  if (_playOnEnable) Play();
}

void Timeline::Play() {
  Stop();
  _playing = StartRoutine(this, Run());
}

Routine Timeline::Run() {
  const double start = Time::Now();
  for (Cue& cue : _cues) {
    while (Time::Now() < start + cue.at) co_await NextFrame();
    cue.calls();
  }
}

}  // namespace engine
