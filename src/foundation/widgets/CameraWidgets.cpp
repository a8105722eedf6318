/*
 * Links the interface and the world through the camera. One pair of components finds the main
 * camera and turns an object along its line of sight; another component fits a rectangle around
 * world points projected to the screen; the last puts a world object at a chosen viewport point or
 * under a rectangle.
 */
#include "foundation/widgets/CameraWidgets.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"

namespace foundation {
namespace {

/// By `ScreenAnchor::AnchorType`, from `Center` on.
constexpr Vec2 kViewportPoints[] = {{0.5f, 0.5f}, {0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f},
                                    {1, 1},       {0, 1},    {1, 0},    {0, 0}};

}  // namespace

REGISTER(FindCanvasCamera)
REGISTER(CanvasCameraLookAt)
REGISTER(MatchCanvasToBounds)
REGISTER(ScreenAnchor)

void FindCanvasCamera::OnFrame() {
  _worldCamera = Camera::Main();
  if (_worldCamera) SetEnabled(false);
}

void CanvasCameraLookAt::OnFrame() {
  if (!_canvas || !_canvas->WorldCamera()) return;
  const Vec3 sight = Owner().Position() - _canvas->WorldCamera()->Owner().Position();
  const Vec3 angles = EulerAngles(LookRotation(Normalized(sight)));
  Owner().SetRotation(Euler({_ignoreX ? 0 : angles.x, _ignoreY ? 0 : angles.y, angles.z}));
}

void MatchCanvasToBounds::FocusByBounds(std::span<const Vec3> corners) {
  if (!_camera) _camera = Camera::Main();
  if (!_camera || corners.empty()) return;
  const Vec2 room = RectTransform::Of(*_parentTransform->Owner().Parent()).Size();
  // Infinite starting bounds let the first corner set both limits.
  Vec2 min(INFINITY), max(-INFINITY);
  for (const Vec3& corner : corners) {
    const Vec2 point = _camera->WorldToViewport(corner) * room;
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // Zero anchors and a centred pivot put the position in the same coordinates as the bounds. From
  // (100, 200) to (200, 600), with no offset and a minimum of 250, the rectangle lands at (150,
  // 400) with size (250, 400).
  _parentTransform->SetAnchors(Vec2(0), Vec2(0));
  _parentTransform->SetPivot(Vec2(0.5f));
  _parentTransform->SetAnchoredPosition((min + max) / 2.f + _offset);
  _parentTransform->SetSize(glm::max(max - min, _minSize));
}

bool ScreenAnchor::FindCamera() {
  if (!_camera) _camera = Camera::Main();
  if (!_camera) _camera = Scenes::FindComponent<Camera>();
  // With no camera at all the component switches itself off rather than search on every frame.
  if (!_camera) SetEnabled(false);
  return _camera != nullptr;
}

void ScreenAnchor::OnFrame() {
  if (_updateType == UpdateType::Update && FindCamera()) Place();
}

void ScreenAnchor::Place() {
  if (_anchorType == AnchorType::None) return;
  const float height = _camera->Owner().Position().y - _distance;
  // `None` has no entry in the table, hence the minus one: `Center` is 1 and reads entry 0.
  Owner().SetPosition(_anchorType == AnchorType::Target
                          ? _camera->ScreenToWorld(_target->Owner().Position(), height)
                          : _camera->ViewportToWorld(kViewportPoints[static_cast<int>(_anchorType) - 1], height));
}

}  // namespace foundation
