/*
 * Keeps its own clock instead of using a scheduler job: `OnFrame` adds time, asks a `Playhead` for
 * the progress and hands it to `Apply`, which also serves starting, rewinding and disabling.
 */
#include "engine/animation/TweenAnimation.h"

#include "engine/animation/Fadeable.h"
#include "engine/animation/Playhead.h"
#include "engine/core/Time.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER(TweenAnimation)

void TweenAnimation::Play() {
  _isPlaying = true;
  _elapsed = 0;
  Apply(0);
}

void TweenAnimation::Rewind() {
  _isPlaying = false;
  Apply(0);
}

void TweenAnimation::OnEnable() {
  if (_playOnEnable) Play();
}

// Whatever is shown again, or handed out by a pool, must not be caught half-way.
void TweenAnimation::OnDisable() {
  // An endless animation goes back to its start, a finite one jumps to its end: two loops with
  // yoyo end at progress 0.
  if (std::exchange(_isPlaying, false)) Apply(_loops < 0 ? 0 : Playhead(1, 0, _loops, _yoyo).progress);
}

void TweenAnimation::OnFrame() {
  if (!_isPlaying) return;
  _elapsed += _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  const Playhead playhead(_elapsed - _delay, _duration, _loops, _yoyo);
  Apply(playhead.progress);
  if (!playhead.isDone) return;
  // Cleared first, so that a listener of `Completed` can call `Play` again.
  _isPlaying = false;
  Completed();
}

void TweenAnimation::Apply(float progress) {
  const Vec3 value = LerpUnclamped(_from, _to, _curve.Evaluate(progress));
  switch (_property) {
    case Property::Scale:
      return Owner().SetLocalScale(value);
    case Property::Move:
      // Replaces the offset applied last time: going from 2 to 3 moves the object by 1, and
      // movement from elsewhere is kept.
      return Owner().SetLocalPosition(Owner().LocalPosition() + value - std::exchange(_offset, value));
    case Property::Rotation:
      return Owner().SetLocalRotation(Euler(value));
    case Property::Fade:
      return Ref<IFadeable>(Owner().Get<IFadeable>())->SetAlpha(Clamp01(value.x));
  }
}

}  // namespace engine
