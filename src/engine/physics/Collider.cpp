/*
 * Keeps live colliders listed in the index and turns their objects' poses into flat shapes.
 * Enabling takes a slot and starts watching the object; later moves and size changes only mark
 * that slot, and the index calls Trace when a query next needs the shape.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER(SphereCollider)
REGISTER(BoxCollider)

namespace {

Vec3 Place(const Pose& pose, Vec3 center) { return center == Vec3(0) ? pose.position : pose.TransformPoint(center); }

}  // namespace

void Collider::OnEnable() {
  _slot = Runtime::Slot<ColliderIndex>().Add(*this);
  Owner().Watch(*this);
}

void Collider::OnDisable() {
  Owner().Unwatch(*this);
  Runtime::Slot<ColliderIndex>().Remove(std::exchange(_slot, -1));
}

void Collider::OnMoved() {
  // The slot is -1 while disabled, so a resize then marks nothing; Add marks it on enabling.
  if (_slot >= 0) Runtime::Slot<ColliderIndex>().MarkMoved(_slot);
}

void SphereCollider::Trace(Shape& shape) const {
  const Pose& pose = Owner().WorldPose();
  // Height does not count: a scale of (2, 9, -3) turns radius 0.5 into 1.5.
  shape = Shape::Circle(Place(pose, _center), _radius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.z)));
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  OnMoved();
}

void BoxCollider::Trace(Shape& shape) const {
  const Pose& pose = Owner().WorldPose();
  shape = Shape::Box(Place(pose, _center), _size * pose.scale * 0.5f, pose.rotation);
}

void BoxCollider::SetSize(Vec3 size) {
  _size = size;
  OnMoved();
}

}  // namespace engine
