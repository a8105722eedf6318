#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// The primary finger, in screen points.
struct PointerEvent {
  Vec2 position{0};
  Vec2 start{0};
  /// The movement since the last frame.
  Vec2 delta{0};
};

/// A component whose rectangle takes touches. Only the front-most such object under the finger hears of a press, and
/// every down is followed by one up while the component lives.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  /// False lets touches through to what lies behind.
  virtual bool TakesTouches() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The finger lifted, wherever it is, or the press was cancelled.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The pressing finger left the rectangle, or came back to it. A cancelled press leaves first.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  /// After the up, if the finger lifted inside and no drag began.
  virtual void OnPointerClick(const PointerEvent&) {}
};

/// A component that follows a moving finger. A drag goes to the nearest one at or above the touched object that takes
/// it, and cancels a press on any other object.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// A finger came down on this branch.
  virtual void OnDragPossible() {}
  /// Asked once the finger has travelled far enough to have a direction.
  virtual bool TakesDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// The object that a touch at this screen point would go to; null if none would take it.
GameObject* InterfaceAt(Vec2 point);
inline bool IsOverInterface(Vec2 point) { return InterfaceAt(point) != nullptr; }

}  // namespace engine
