#pragma once

#include "engine/animation/Tween.h"
#include "progress/weapons/WeaponType.h"
#include "run/Run.h"

namespace run {

class IGameEventManager;

struct WeaponAnimation {
  WeaponType _weaponType = WeaponType::None;
  /// Of the model's own scale.
  float _scale = 1;
  float _animationDuration = 0.3f;
  Curve _animationCurve;

  REFLECT_RECORD(WeaponAnimation, _weaponType, _scale, _animationDuration, _animationCurve)
};

/// Sits on the hero's visual root. It punches the model's scale at each shot, one punch at a time, and slides the root
/// forward for a star rush.
class JuiceManager final : public Component {
 public:
  /// Null until the hero has spawned.
  static JuiceManager* Instance() { return Runtime::Slot<Ref<JuiceManager>>(); }

  /// Does nothing for a weapon that has no punch.
  void Animation(WeaponType type);
  void ResetScaleIfNeeded();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStarRushStart();
  void OnStarRushEnd();
  void SlideTo(float z, const Curve& curve);
  /// Relative to the hero, which may itself be thrown up the road.
  void SetZ(float z);

  Ref<GameObject> _modelTransform;
  /// A punch starts from the present scale, and its curve must bring the model back by itself.
  bool _isAdditive = true;
  float _initialZ = 0;
  float _starRushAnimationDuration = 0.3f;
  float _starRushPositionOffsetZ = 1;
  Curve _starRushAnimationCurve;
  Curve _starRushAnimationEndCurve;
  /// Of two entries for one weapon, the later counts.
  std::vector<WeaponAnimation> _weaponsAnimationList;
  Injected<IGameEventManager> _eventManager;

  Vec3 _initialScale{1};
  Tween _currentTween;

  REFLECT(JuiceManager, Component, _modelTransform, _isAdditive, _initialZ, _starRushAnimationDuration,
          _starRushPositionOffsetZ, _starRushAnimationCurve, _starRushAnimationEndCurve, _weaponsAnimationList,
          _eventManager)
};

}  // namespace run
