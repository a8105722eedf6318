#pragma once

#include "engine/ui/Pointer.h"
#include "foundation/Foundation.h"

namespace engine {
class ScrollView;
}

namespace foundation {

/// Something clickable in a scroll view that hands its drags on to the view.
class PassthroughScrollElement final : public Component, public IPointerHandler, public IDragHandler {
 public:
  Event<PointerEvent> _onClick;

  void OnPointerClick(const PointerEvent& event) override;
  void OnDragPossible() override;
  bool TakesDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;

  /// The nearest above it when not set.
  Ref<ScrollView> _scrollRect;
  bool _isDragging = false;

  REFLECT(PassthroughScrollElement, Component, _onClick, _scrollRect)
};

}  // namespace foundation
