/*
 * Lets a clickable element sit in a scroll view without blocking its scrolling: drag events are
 * forwarded, and a flag held from the beginning to the end of a drag tells clicks from drags.
 */
#include "foundation/widgets/PassthroughScrollElement.h"

#include "engine/ui/ScrollView.h"

namespace foundation {

REGISTER(PassthroughScrollElement)

void PassthroughScrollElement::OnCreate() {
  if (!_scrollRect) _scrollRect = Owner().GetInParents<ScrollView>();
}

void PassthroughScrollElement::OnPointerClick(const PointerEvent& event) {
  // A click that arrives before the drag has ended is dropped.
  if (!_isDragging) _onClick(event);
}

void PassthroughScrollElement::OnDragPossible() { _scrollRect->OnDragPossible(); }
bool PassthroughScrollElement::TakesDrag(const PointerEvent& event) const { return _scrollRect->TakesDrag(event); }

void PassthroughScrollElement::OnBeginDrag(const PointerEvent& event) {
  _isDragging = true;
  _scrollRect->OnBeginDrag(event);
}

void PassthroughScrollElement::OnDrag(const PointerEvent& event) { _scrollRect->OnDrag(event); }

void PassthroughScrollElement::OnEndDrag(const PointerEvent& event) {
  _isDragging = false;
  _scrollRect->OnEndDrag(event);
}

}  // namespace foundation
