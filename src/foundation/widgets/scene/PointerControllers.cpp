/*
 * Turns the primary touch into clicks and drags on the world. Each component polls in its own
 * OnFrame and keeps a press in `_isDown` from the frame it begins; the shared base decides whether
 * a press may begin and what lies under it. A press must be accepted first, since holding or
 * lifting the finger counts only while `_isDown` is set.
 */
#include "foundation/widgets/scene/PointerControllers.h"

#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "engine/graphics/Camera.h"
#include "foundation/widgets/scene/ClickInput.h"

namespace foundation {

REGISTER(MouseClick3D)
REGISTER(MouseDrag3D)
REGISTER(MouseDragMovementScript)

bool WorldPointer::HasCamera() {
  if (_camera) return true;
  _camera = Camera::Main();
  return false;
}

bool WorldPointer::IsPinching() { return Input::Touches().size() >= 2; }

bool WorldPointer::IsBlocked(Vec2 point) const { return ClickInput::IsOverUI(point) || Hits(point, _blockingMask); }

// Tests a sphere of radius 0 at the point's place in the world, taken at the height of `only`, or
// at 0 without it. It looks at no more than 16 colliders. The camera must be set, so HasCamera
// comes first.
bool WorldPointer::Hits(Vec2 point, LayerMask mask, const Collider* only) const {
  const float height = only ? only->Owner().Position().y : 0;
  Collider* found[16];
  const int count = Physics::OverlapSphere(_camera->ScreenToWorld(point, height), 0, mask, found);
  return only ? Contains(std::span(found, count), only) : count > 0;
}

bool WorldPointer::IsPressed(const Collider& collider) const {
  const Vec2 point = ClickInput::GetClickPosition();
  return ClickInput::IsDown() && !IsBlocked(point) && Hits(point, LayerBit(collider.Owner().Layer()), &collider);
}

void MouseClick3D::OnFrame() {
  if (!_collider || !HasCamera()) return;
  const Vec2 point = ClickInput::GetClickPosition();
  if (IsPressed(*_collider)) {
    _startPos = point;
    _startTime = Time::UnscaledNow();
    _isDown = true;
  }
  // Stays false after one finger is lifted again, so a pinch cannot end as a click.
  if (IsPinching()) _isDown = false;
  if (!_isDown || !ClickInput::IsUp()) return;
  _isDown = false;
  const bool isQuick = Time::UnscaledNow() - _startTime <= _clickTime;
  // On a display 1000 pixels wide, 0.02 allows 20 pixels between press and release.
  if (isQuick && Distance(_startPos, point) / Display::Width() <= _clickDelta) _onClick();
}

void MouseDrag3D::OnFrame() {
  if (!_collider || !HasCamera()) return;
  if (IsPinching()) return Release();
  if (IsPressed(*_collider)) {
    _lastPosition = ClickInput::GetClickPosition();
    _isDown = true;
  } else if (_isDown && ClickInput::IsHolding()) {
    Drag(ClickInput::GetClickPosition());
  } else {
    Release();
  }
}

void MouseDrag3D::Drag(Vec2 point) {
  if (!_isDragging) {
    // `_lastPosition` stays at the press until the threshold is passed, so the first step covers
    // the whole way from there.
    if (Distance(_lastPosition, point) <= _dragDelta) return;
    _isDragging = true;
    _onDragStart();
  }
  // Old point minus new: from x 100 to 130 the step is -30.
  _onDrag(std::exchange(_lastPosition, point) - point, point);
}

void MouseDrag3D::Release() {
  _isDown = false;
  // The flag is cleared before the event, so the end is raised once for each start.
  if (std::exchange(_isDragging, false)) _onDragEnd();
}

void MouseDragMovementScript::OnFrame() {
  if (!HasCamera()) return _onStop();
  if (IsPinching()) return Stop();
  const Vec2 point = ClickInput::GetClickPosition();
  if (ClickInput::IsDown()) {
    if (IsBlocked(point) || (_layerMask && !Hits(point, _layerMask))) return _onStop();
    _startPos = point;
    _isDown = true;
    _onStart();
  } else if (_isDown && ClickInput::IsHolding()) {
    // Divided by the width on both axes, so equal pixel steps stay equal.
    _onMove((std::exchange(_startPos, point) - point) / Display::Width());
  } else {
    Stop();
  }
}

void MouseDragMovementScript::Stop() {
  if (std::exchange(_isDown, false)) _onStop();
}

}  // namespace foundation
