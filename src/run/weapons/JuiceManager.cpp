/*
 * Animates the hero's model through tweens: a scale punch per shot and a slide along z for a star
 * rush. The two are independent, since only the punch is kept in `_currentTween` and cancelled by
 * the next one.
 */
#include "run/weapons/JuiceManager.h"

#include "run/core/GameEvents.h"

namespace run {
namespace {

constexpr float kResetSeconds = 0.1f;

}  // namespace

REGISTER(JuiceManager)

void JuiceManager::OnCreate() {
  Runtime::Slot<Ref<JuiceManager>>() = this;
  // Taken before any punch, as every later scale is a multiple of it.
  _initialScale = _modelTransform->LocalScale();
  SetZ(_initialZ);
}

void JuiceManager::OnStart() {
  _eventManager->RegisterListener(GameEventType::StarRushStart, this, &JuiceManager::OnStarRushStart);
  _eventManager->RegisterListener(GameEventType::StarRushEnd, this, &JuiceManager::OnStarRushEnd);
}

void JuiceManager::Animation(WeaponType type) {
  const auto punch = std::find_if(_weaponsAnimationList.rbegin(), _weaponsAnimationList.rend(),
                                  [type](const WeaponAnimation& entry) { return entry._weaponType == type; });
  if (punch == _weaponsAnimationList.rend()) return;
  _currentTween.Cancel();
  // Otherwise a punch cut short would leave its scale as the start of the next.
  if (!_isAdditive) _modelTransform->SetLocalScale(_initialScale);
  // The target is absolute: a model scale of 2 and a punch of 1.1 lead to 2.2, however often it
  // fires.
  _currentTween = TweenScale(*_modelTransform, _initialScale * punch->_scale, punch->_animationDuration)
                      .SetEase(punch->_animationCurve)
                      .OnComplete(Owned(this, [this] { ResetScaleIfNeeded(); }));
}

void JuiceManager::ResetScaleIfNeeded() {
  if (_isAdditive) return;
  _currentTween.Cancel();
  _currentTween = TweenScale(*_modelTransform, _initialScale, kResetSeconds).SetEase(Ease::Linear);
}

void JuiceManager::OnStarRushStart() {
  // The offset counts from the present position, whereas the end of the rush returns to the fixed
  // `_initialZ`.
  SlideTo(Owner().LocalPosition().z + _starRushPositionOffsetZ, _starRushAnimationCurve);
}

void JuiceManager::OnStarRushEnd() { SlideTo(_initialZ, _starRushAnimationEndCurve); }

void JuiceManager::SlideTo(float z, const Curve& curve) {
  TweenValue(this, Owner().LocalPosition().z, z, _starRushAnimationDuration, [this](float now) {
    SetZ(now);
  }).SetEase(curve);
}

void JuiceManager::SetZ(float z) {
  const Vec3 position = Owner().LocalPosition();
  Owner().SetLocalPosition({position.x, position.y, z});
}

}  // namespace run
