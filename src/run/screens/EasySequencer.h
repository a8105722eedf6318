#pragma once

#include "engine/animation/Curve.h"
#include "run/Run.h"

namespace run {

/// Reveals objects one after another, each with a small animation, and hides them in the same order. A new reveal or
/// hide runs beside any that is under way.
class EasySequencer final : public Component {
 public:
  enum class AnimationType { Scale = 0, Move = 1, Fade = 2, Nothing = 100 };

  struct ObjectAnimationSettings {
    Ref<GameObject> gameObject;
    AnimationType animationType = AnimationType::Scale;
    /// Where it starts from: a scale, an offset from its place, or in x an opacity.
    Vec3 origin{0};
    float animationDuration = 0.3f;
    /// Added to the wait after this entry.
    float extraHold = 0;
    Ease easingType = Ease::OutBack;

    REFLECT_RECORD(ObjectAnimationSettings, gameObject, animationType, origin, animationDuration, extraHold, easingType)
  };

  Event<> onFinishEvent;

  void EnableObjects() { StartRoutine(this, Reveal()); }
  void ReplayAnimation();
  void DisableObject() { PlayInReverese(); }
  void PlayInReverese() { StartRoutine(this, Conceal(true)); }
  void PlayInRevereseNoDelay() { StartRoutine(this, Conceal(false)); }
  void EnableAllObjects() { SetAllActive(true); }
  void DisableAllObjects() { SetAllActive(false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetAllActive(bool isActive);
  Routine Reveal();
  Routine Conceal(bool withHolds);
  /// False for a fade with no group to fade, which takes no time.
  bool Animate(const ObjectAnimationSettings& entry, bool isRevealing);

  bool enableOnStart = true;
  float delayBetweenEnabling = 1;
  /// The objects stay active before a reveal and after the sequencer is disabled.
  bool _onlyShake = false;
  std::vector<ObjectAnimationSettings> objectsToEnable;
  OrderedMap<const GameObject*, Vec3> originalPositions;

  REFLECT(EasySequencer, Component, onFinishEvent, enableOnStart, delayBetweenEnabling, _onlyShake, objectsToEnable,
          EnableObjects, ReplayAnimation, DisableObject, PlayInReverese, PlayInRevereseNoDelay, EnableAllObjects,
          DisableAllObjects)
};
REFLECT_ENUM(EasySequencer::AnimationType, Scale, Move, Fade, Nothing)

}  // namespace run
