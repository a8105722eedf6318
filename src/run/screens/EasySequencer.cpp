/*
 * Walks a list of objects in coroutines, bringing each in with a tween or sending it away with
 * one, and waits between entries. `Reveal` and `Conceal` share `Animate`, which starts the tween
 * and tells whether the entry deserves its wait. Moves rely on the home positions recorded at
 * creation.
 */
#include "run/screens/EasySequencer.h"

#include "engine/animation/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace run {

REGISTER(EasySequencer)

void EasySequencer::OnCreate() {
  for (const ObjectAnimationSettings& entry : objectsToEnable) {
    // Recorded before any tween has moved the object; read later, a place halfway through a move
    // could pass for its home.
    if (entry.gameObject) originalPositions[entry.gameObject.Get()] = entry.gameObject->LocalPosition();
  }
  if (!_onlyShake) DisableAllObjects();
}

void EasySequencer::OnEnable() {
  if (enableOnStart) EnableObjects();
}

void EasySequencer::OnDisable() {
  // Stopped before the objects are hidden, or a waiting reveal could go on to activate the rest.
  StopRoutines(this);
  if (!_onlyShake) DisableAllObjects();
}

void EasySequencer::ReplayAnimation() {
  if (!_onlyShake) DisableAllObjects();
  EnableObjects();
}

void EasySequencer::SetAllActive(bool isActive) {
  for (const ObjectAnimationSettings& entry : objectsToEnable) {
    if (entry.gameObject) entry.gameObject->SetActive(isActive);
  }
}

Routine EasySequencer::Reveal() {
  for (const ObjectAnimationSettings& entry : objectsToEnable) {
    if (!entry.gameObject) continue;
    entry.gameObject->SetActive(true);
    // With a delay of 1 and an extra hold of 0.5, the next entry follows after 1.5 seconds. The
    // last entry has its wait too, so the finish event comes after it.
    if (Animate(entry, true)) co_await Seconds(delayBetweenEnabling + entry.extraHold);
  }
  onFinishEvent();
}

Routine EasySequencer::Conceal(bool withHolds) {
  for (const ObjectAnimationSettings& entry : objectsToEnable) {
    if (!entry.gameObject || !Animate(entry, false)) continue;
    // The object goes inactive after this wait, whatever its animation lasts: with the defaults of
    // 1 and 0.3 seconds, the tween ends 0.7 seconds earlier.
    co_await Seconds(delayBetweenEnabling + (withHolds ? entry.extraHold : 0));
    // Checked again because the object may have been destroyed during the wait.
    if (entry.gameObject) entry.gameObject->SetActive(false);
  }
}

bool EasySequencer::Animate(const ObjectAnimationSettings& entry, bool isRevealing) {
  GameObject& object = *entry.gameObject;
  // A reveal jumps to `away` at once, so the object is not seen at home first, and then runs to
  // `home`. A hide starts from the present value, so it also works from the middle of a reveal.
  const auto play = [&](auto present, auto away, auto home, auto set) {
    if (isRevealing) set(away);
    TweenValue(&object, isRevealing ? away : present, isRevealing ? home : away, entry.animationDuration, set)
        .SetEase(entry.easingType);
  };

  switch (entry.animationType) {
    case AnimationType::Scale:
      play(object.LocalScale(), entry.origin, Vec3(1), [&object](Vec3 scale) { object.SetLocalScale(scale); });
      break;
    case AnimationType::Move: {
      const Vec3 home = originalPositions.At(&object);
      // `origin` is an offset here: a home of (0, 2, 0) and an origin of (0, -5, 0) start the
      // object at (0, -3, 0).
      play(object.LocalPosition(), home + entry.origin, home, [&object](Vec3 at) { object.SetLocalPosition(at); });
      break;
    }
    case AnimationType::Fade: {
      CanvasGroup* group = object.Get<CanvasGroup>();
      if (!group) return false;
      play(group->Alpha(), entry.origin.x, 1.0f, [group](float alpha) { group->SetAlpha(alpha); });
      break;
    }
    // Still returns true, so an entry without animation keeps its wait.
    case AnimationType::Nothing:
      break;
  }
  return true;
}

}  // namespace run
