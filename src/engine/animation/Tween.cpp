/*
 * Runs each tween as a `TweenJob` in the scheduler, with `Tween` as a light handle to it. The
 * setters change the job in place through `Set`, which does nothing once the job is over. In each
 * frame the job adds up time, turns it into progress with a `Playhead`, eases that and calls
 * `_apply`; after the last call it ends itself and runs `onComplete`.
 */
#include "engine/animation/Tween.h"

#include <optional>

#include "engine/animation/Playhead.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

class TweenJob final : public Job {
 public:
  TweenJob(const Object* owner, float seconds, Callback<float> apply)
      : Job(owner), _seconds(seconds), _apply(std::move(apply)) {}

  Curve curve = Ease::OutQuad;
  float delay = 0;
  bool isUnscaled = false;
  bool isPaused = false;
  Callback<> onComplete;

 private:
  bool Step(Moment moment) override {
    if (moment != Moment::Frame || isPaused) return true;
    _elapsed += isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    if (_elapsed < delay) return true;

    // Time beyond the delay counts at once: with a delay of 0.5 and a length of 0.3, an elapsed
    // 0.65 is half way.
    const Playhead playhead(_elapsed - delay, _seconds, 1, false);
    _apply(curve.Evaluate(playhead.progress));
    // `_apply` may have cancelled this tween, and then `onComplete` must not run.
    if (!playhead.isDone || IsOver()) return true;
    // Comes before the callback, so that a handle used inside `onComplete` finds the tween no
    // longer running.
    Cancel();
    onComplete();
    return false;
  }

  float _seconds;
  double _elapsed = 0;
  Callback<float> _apply;
};

Tween::Tween(const Object* owner, float seconds, Callback<float> apply)
    : _job(&Runtime::Slot<Scheduler>().Add(std::make_unique<TweenJob>(owner, seconds, std::move(apply)))) {}

template <class Change>
Tween Tween::Set(Change change) const {
  // The cast holds because `_job` is only ever given a `TweenJob`, by the constructor.
  if (IsRunning()) change(static_cast<TweenJob&>(*_job));
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  return Set([&](TweenJob& job) { job.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return Set([&](TweenJob& job) { job.delay = seconds; });
}

Tween Tween::UseUnscaledTime() const {
  return Set([](TweenJob& job) { job.isUnscaled = true; });
}

Tween Tween::OnComplete(Callback<> action) const {
  return Set([&](TweenJob& job) { job.onComplete = std::move(action); });
}

void Tween::Pause() const {
  Set([](TweenJob& job) { job.isPaused = true; });
}

void Tween::Resume() const {
  Set([](TweenJob& job) { job.isPaused = false; });
}

void Tween::Cancel() const {
  Set([](TweenJob& job) { job.Cancel(); });
}

void CancelTweens(const Object* owner) { Runtime::Slot<Scheduler>().Cancel(owner, typeid(TweenJob)); }

namespace {

Tween TweenProperty(GameObject& object, Vec3 (GameObject::*get)() const, void (GameObject::*set)(Vec3), Vec3 to,
                    float seconds) {
  // `from` lives in the callback between frames and stays empty until the first call, which comes
  // after any delay. An eased `t` of 1 sets `to` itself, free of rounding, and the unclamped blend
  // lets `OutBack` pass the target.
  return Tween(&object, seconds, [&object, get, set, to, from = std::optional<Vec3>()](float t) mutable {
    if (!from) from = (object.*get)();
    (object.*set)(t == 1 ? to : LerpUnclamped(*from, to, t));
  });
}

}  // namespace

Tween TweenPosition(GameObject& object, Vec3 to, float seconds) {
  return TweenProperty(object, &GameObject::Position, &GameObject::SetPosition, to, seconds);
}

Tween TweenLocalPosition(GameObject& object, Vec3 to, float seconds) {
  return TweenProperty(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, seconds);
}

Tween TweenScale(GameObject& object, Vec3 to, float seconds) {
  return TweenProperty(object, &GameObject::LocalScale, &GameObject::SetLocalScale, to, seconds);
}

Tween TweenPositionAxis(GameObject& object, int axis, float to, float seconds) {
  return Tween(&object, seconds, [&object, axis, to, from = std::optional<float>()](float t) mutable {
    // Read anew in each call, since something else may have moved the other axes; only the start
    // of this one is kept.
    Vec3 position = object.Position();
    if (!from) from = position[axis];
    position[axis] = LerpUnclamped(*from, to, t);
    object.SetPosition(position);
  });
}

}  // namespace engine
