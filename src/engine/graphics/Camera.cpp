/*
 * Keeps the enabled cameras in a list in a runtime slot and converts between world, viewport and
 * screen points. The screen functions go through the viewport ones, which undo each other for a
 * point's own height. `View` builds its transform from the drawn pose instead of the world pose.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

struct EnabledCameras {
  std::vector<Camera*> list;
};

Vec2 Centre(const Pose& pose) { return {pose.position.x, pose.position.z}; }

}  // namespace

REGISTER(Camera)

Camera* Camera::Main() {
  const auto& cameras = Runtime::Slot<EnabledCameras>().list;
  return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() {
  // Even an empty world has its background drawn.
  Runtime::Slot<Graphics>();
  Runtime::Slot<EnabledCameras>().list.push_back(this);
}

void Camera::OnDisable() { std::erase(Runtime::Slot<EnabledCameras>().list, this); }

float Camera::Aspect() const { return Display::Width() / Display::Height(); }

Vec2 Camera::WorldToViewport(Vec3 world) const {
  return (Flatten(world) - Centre(Owner().WorldPose())) / (Vec2(Aspect(), 1) * (2 * _size)) + 0.5f;
}

Vec3 Camera::ViewportToWorld(Vec2 viewport, float height) const {
  const Vec2 flat = Centre(Owner().WorldPose()) + (viewport - 0.5f) * Vec2(Aspect(), 1) * (2 * _size);
  // Takes the shear out again: with the camera at the origin, the middle of the view at height 2
  // gives z = 0 - 0.7 * 2 = -1.4, which flattens back to 0.
  return {flat.x, height, flat.y - kShear * height};
}

Vec2 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Display::Size(); }

Vec3 Camera::ScreenToWorld(Vec2 screen, float height) const {
  return ViewportToWorld(screen / Display::Size(), height);
}

Affine Camera::View(Vec2 screenSize) const {
  const float scale = screenSize.y / (2 * _size);
  return {screenSize / 2.0f - Centre(Owner().DrawnPose()) * scale, {scale, 0}, {0, scale}};
}

}  // namespace engine
