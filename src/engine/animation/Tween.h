#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Sets up and controls a tween: `TweenScale(Owner(), Vec3(1), 0.3f).SetEase(Ease::OutBack).OnComplete(...)`. A tween
/// runs on scaled time with `OutQuad`, goes on while its object is inactive, and ends with its owner. Dropping the
/// handle does not stop it, and every call on one that has ended is harmless.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  /// Calls `apply` with the eased progress in each frame, the last time with the curve's end.
  Tween(const Object* owner, float seconds, Callback<float> apply);

  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween UseUnscaledTime() const;
  Tween OnComplete(Callback<> action) const;

  bool IsRunning() const { return _job && !_job->IsOver(); }
  void Pause() const;
  void Resume() const;
  /// Stops it where it is, without completing.
  void Cancel() const;

 private:
  template <class Change>
  Tween Set(Change change) const;

  Ref<Job> _job;
};

/// Stops every tween of this owner where it is. Those below are owned by the object they move.
void CancelTweens(const Object* owner);

template <class T, class Setter>
Tween TweenValue(const Object* owner, T from, T to, float seconds, Setter set) {
  return Tween(owner, seconds, [=](float t) { set(LerpUnclamped(from, to, t)); });
}

/// Each starts from the value that the object has when the tween first moves it.
Tween TweenPosition(GameObject& object, Vec3 to, float seconds);
/// Moves one world axis (0, 1 or 2) and leaves the others to whoever else moves them.
Tween TweenPositionAxis(GameObject& object, int axis, float to, float seconds);
Tween TweenLocalPosition(GameObject& object, Vec3 to, float seconds);
Tween TweenScale(GameObject& object, Vec3 to, float seconds);

}  // namespace engine
