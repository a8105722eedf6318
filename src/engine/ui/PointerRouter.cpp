/*
 * Turns the primary touch into presses, clicks and drags for interface objects. Hit testing walks
 * the canvases from front to back and finds one object; Begin remembers it as both touched and
 * pressed. `_touched` means that a drag may still start, `_pressed` that an up is still owed, and
 * `_dragged` that a drag is under way. These end separately: a drag can cancel the press and go
 * on, or keep it when both belong to the same object.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/Hooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// How far a finger travels before it drags, as a share of the screen's width.
constexpr float kDragThreshold = 0.02f;

bool IsFrozen(const GameObject& object) { return Runtime::Slot<Hooks>().IsFrozen(&object); }

bool TakesTouches(const RectTransform::Parts& parts) {
  for (const auto& [component, handler] : parts.pointerHandlers) {
    if (component->IsEnabled() && handler->TakesTouches()) return true;
  }
  // One that handles both has had its say.
  for (const auto& [component, handler] : parts.dragHandlers) {
    // A component that also handles pointers was asked in the first loop, and its refusal must not
    // be overruled here.
    if (component->IsEnabled() && !dynamic_cast<IPointerHandler*>(component)) return true;
  }
  return false;
}

GameObject* FrontMostAt(GameObject& object, Vec2 point) {
  const RectTransform& rect = RectTransform::Of(object);
  const auto& parts = rect.Beside();
  for (const auto& [component, look] : parts.looks) {
    // A clipping object hides its whole branch outside its rectangle, so none of its children are
    // tried.
    if (component->IsEnabled() && look->ClipsBranch() && !rect.IsTouchedAt(point)) return nullptr;
  }
  // Later children are drawn in front, so they are tried first, and the object itself comes after
  // them all.
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    GameObject& child = object.Child(i);
    // A child with a canvas of its own is left to InterfaceAt, which goes through the canvases in
    // their own order.
    if (!child.IsActiveSelf() || RectTransform::Of(child).Beside().canvas) continue;
    if (GameObject* hit = FrontMostAt(child, point)) return hit;
  }
  return TakesTouches(parts) && rect.IsTouchedAt(point) && !IsFrozen(object) ? &object : nullptr;
}

// One enabled, non-interactable group anywhere above is enough to refuse. Hit testing does not ask
// this, so such an object still blocks what lies behind it.
bool Responds(const GameObject& object) {
  for (const GameObject* above = &object; above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return object.IsActive() && !IsFrozen(object);
}

void Send(GameObject& object, void (IPointerHandler::*method)(const PointerEvent&), const PointerEvent& event) {
  const auto& handlers = RectTransform::Of(object).Beside().pointerHandlers;
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    // Enabled is checked just before each call, so an earlier handler can switch off a later one.
    if (handlers[i].first->IsEnabled()) Shielded("a touch", [&] { (handlers[i].second->*method)(event); });
  }
}

/// Offers `visit` the drag handlers from the object upward, until it returns true.
template <class Visit>
void ForDragHandlersAbove(GameObject& object, Visit visit) {
  for (GameObject* above = &object; above; above = above->Parent()) {
    const auto* rect = above->Get<RectTransform>();
    // The search ends at a frozen object or one without a RectTransform; handlers above it are not
    // offered the drag.
    if (!rect || IsFrozen(*above)) return;
    for (const auto& [component, handler] : rect->Beside().dragHandlers) {
      if (component->IsEnabled() && visit(*above, *handler)) return;
    }
  }
}

}  // namespace

GameObject* InterfaceAt(Vec2 point) {
  const auto& canvases = Runtime::Slot<Canvases>().BackToFront();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (GameObject* hit = FrontMostAt((*canvas)->Owner(), point)) return hit;
  }
  return nullptr;
}

void PointerRouter::Route() {
  const Touch* touch = Input::PrimaryTouch();
  if (!touch) return;
  const PointerEvent event{touch->position, touch->start, touch->delta};
  // The steps run in this order so that a touch which begins and ends within one frame still gets
  // its down, move and up. The press is placed where the finger landed, not where it is now.
  if (touch->began) Begin({touch->start, touch->start});
  if (!touch->cancelled) Move(event);
  if (touch->ended) End(event, touch->cancelled);
}

void PointerRouter::Begin(const PointerEvent& event) {
  // Cancels whatever an earlier touch left open, so its up and drag end come before the new down.
  End(event, true);
  GameObject* hit = InterfaceAt(event.position);
  if (!hit || !Responds(*hit)) return;
  _touched = _pressed = hit;
  _isInside = true;
  _hasDragged = false;
  ForDragHandlersAbove(*hit, [](GameObject&, IDragHandler& handler) {
    handler.OnDragPossible();
    // Returning false keeps the walk going, so every enabled handler up the branch hears of it.
    return false;
  });
  Send(*hit, &IPointerHandler::OnPointerDown, event);
}

void PointerRouter::Move(const PointerEvent& event) {
  // Only the press ends here. `_touched` stays set, so a drag handler may still take the movement.
  if (_pressed && !Responds(*_pressed)) Release(event, true);
  // On a display 1000 wide the finger must be more than 20 from its start. If no handler takes the
  // drag, `_touched` remains and the question is asked again next frame.
  if (_touched && Distance(event.position, event.start) > kDragThreshold * Display::Width()) TryBeginDrag(event);

  if (_dragged) {
    if (!Responds(static_cast<Component*>(_dragged.Whole())->Owner())) return End(event, true);
    _dragged->OnDrag(event);
  } else if (_pressed && event.delta != Vec2(0) && _isInside != (InterfaceAt(event.position) == _pressed)) {
    _isInside = !_isInside;
    Send(*_pressed, _isInside ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit, event);
  }
}

void PointerRouter::TryBeginDrag(const PointerEvent& event) {
  const GameObject* taker = nullptr;
  ForDragHandlersAbove(*_touched, [&](GameObject& object, IDragHandler& handler) {
    if (!handler.TakesDrag(event)) return false;
    taker = &object;
    _dragged = &handler;
    return true;
  });
  if (!taker) return;
  // Cleared so that this touch cannot begin a second drag.
  _touched = nullptr;
  // Rules out a click later, even when the taker is the pressed object and keeps its press.
  _hasDragged = true;
  if (_pressed != taker) Release(event, true);
  _dragged->OnBeginDrag(event);
}

void PointerRouter::End(const PointerEvent& event, bool isCancelled) {
  _touched = nullptr;
  Release(event, isCancelled);
  // The field is emptied before the call, so the handler already finds no drag under way.
  if (IDragHandler* dragged = std::exchange(_dragged, nullptr)) dragged->OnEndDrag(event);
}

void PointerRouter::Release(const PointerEvent& event, bool isCancelled) {
  // Taking the press out first means that a nested Release finds nothing and the up is sent once.
  GameObject* pressed = std::exchange(_pressed, nullptr);
  if (!pressed) return;
  if (isCancelled && _isInside) Send(*pressed, &IPointerHandler::OnPointerExit, event);
  // Something may have opened over the object while the finger rested on it.
  const bool isClick = !isCancelled && !_hasDragged && _isInside && InterfaceAt(event.position) == pressed;
  // The click was decided before this call, since the up handler may change what is in front.
  Send(*pressed, &IPointerHandler::OnPointerUp, event);
  if (isClick) Send(*pressed, &IPointerHandler::OnPointerClick, event);
}

}  // namespace engine
