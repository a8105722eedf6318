// An object's placement. A stale object has only stale descendants, so marking stops at the first it meets.

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Call before `_local` is changed: the first move in a fixed step saves the pose to blend from. If
// x goes from 0 to 1 and then to 3 in one step, the saved value stays 0, and a blend of 0.5 draws
// 1.5. A move outside a fixed step, or after a jump in the same step, is drawn without blending.
void GameObject::BeginMove() {
  if (!Time::IsInFixedStep()) {
    _movedInStep = -1;
  } else if (const auto step = Time::FixedStepCount(); step != _movedInStep && step != _jumpedInStep) {
    _movedInStep = step;
    _beforeStep = _local;
  }
  MarkStale();
}

void GameObject::MarkStale() {
  // Reading either pose clears only its own flag, so marking may be skipped only when both are
  // still set.
  if (!_isWorldStale || !_isDrawnStale) MarkTreeStale();
}

void GameObject::MarkTreeStale() {
  _isWorldStale = _isDrawnStale = true;
  // The setters store the new value after this call, so a watcher should note the change and read
  // the pose later.
  for (PoseWatcher* watcher = _watchers; watcher; watcher = watcher->_nextWatcher) watcher->OnMoved();
  for (GameObject* child : _children) child->MarkStale();
}

void GameObject::Watch(PoseWatcher& watcher) { watcher._nextWatcher = std::exchange(_watchers, &watcher); }

void GameObject::Unwatch(PoseWatcher& watcher) {
  // The watcher must be on this object's list, as the loop has no other end. Going by links lets
  // the head be removed like any other.
  PoseWatcher** link = &_watchers;
  while (*link != &watcher) link = &(*link)->_nextWatcher;
  *link = watcher._nextWatcher;
}

void GameObject::SetLayer(int layer) {
  _layer = layer;
  MarkStale();
}

void GameObject::SkipBlend() {
  _movedInStep = -1;
  // Remembering the step keeps a later move within it from starting a blend.
  _jumpedInStep = Time::FixedStepCount();
  MarkStale();
}

void GameObject::SetLocalPose(const Pose& pose) {
  BeginMove();
  _local = pose;
}

void GameObject::SetLocalPosition(Vec3 position) {
  BeginMove();
  _local.position = position;
}

void GameObject::SetLocalRotation(Quat rotation) {
  BeginMove();
  _local.rotation = rotation;
}

// A squash that runs every frame leaves the blending of the object's travel alone.
void GameObject::SetLocalScale(Vec3 scale) {
  if (Time::IsInFixedStep()) {
    BeginMove();
  } else {
    // With both ends of the blend equal, the new scale shows at once while `_movedInStep` keeps
    // the position blending.
    _beforeStep.scale = scale;
    MarkStale();
  }
  _local.scale = scale;
}

void GameObject::SetPosition(Vec3 position) {
  // With an unrotated, unscaled parent at x = 10 and an origin of 2, a target of 15 gives 5 - 2 =
  // 3 locally.
  SetLocalPosition((_parent ? _parent->WorldPose().InverseTransformPoint(position) : position) - Vec3(_origin, 0));
}

void GameObject::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void GameObject::Rotate(Vec3 degrees, Space space) {
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(glm::normalize(_local.rotation * Euler(degrees)));
  } else {
    SetRotation(glm::normalize(Euler(degrees) * Rotation()));
  }
}

void GameObject::SetOrigin(Vec2 origin) {
  if (origin == _origin) return;
  _origin = origin;
  MarkStale();
}

Pose GameObject::InParent(Pose local) const {
  local.position += Vec3(_origin, 0);
  return local;
}

const Pose& GameObject::RefreshWorld() const {
  _world = _parent ? _parent->WorldPose() * InParent(_local) : InParent(_local);
  _isWorldStale = false;
  return _world;
}

const Pose& GameObject::DrawnPose() const {
  // The blend changes from frame to frame, so even an unmoved object's result holds for one frame
  // only.
  if (!_isDrawnStale && _drawnInFrame == Time::FrameCount()) return _drawn;
  Pose local = _local;
  if (_movedInStep == Time::FixedStepCount()) {
    const float blend = Time::FixedStepBlend();
    local.position = LerpUnclamped(_beforeStep.position, _local.position, blend);
    local.scale = LerpUnclamped(_beforeStep.scale, _local.scale, blend);
    if (_beforeStep.rotation != _local.rotation) local.rotation = Slerp(_beforeStep.rotation, _local.rotation, blend);
  }
  // Built on the parent's drawn pose, so a child follows its parent's blended travel.
  _drawn = _parent ? _parent->DrawnPose() * InParent(local) : InParent(local);
  _isDrawnStale = false;
  _drawnInFrame = Time::FrameCount();
  return _drawn;
}

}  // namespace engine
