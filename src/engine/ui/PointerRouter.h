#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Component;

/// Turns the primary finger into presses, clicks and drags. One finger is one gesture: it belongs to the object that
/// it came down on, until a drag takes it over.
class PointerRouter {
 public:
  void Route();

 private:
  void Begin(const PointerEvent& event);
  void Move(const PointerEvent& event);
  void TryBeginDrag(const PointerEvent& event);
  void End(const PointerEvent& event, bool isCancelled);
  void Release(const PointerEvent& event, bool isCancelled);

  /// What the finger came down on, for as long as a drag may still begin.
  Ref<GameObject> _touched;
  Ref<GameObject> _pressed;
  Ref<IDragHandler> _dragged;
  bool _isInside = false;
  bool _hasDragged = false;
};

}  // namespace engine
