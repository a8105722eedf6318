#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Roles.h"

namespace engine {

/// A window onto a larger child, which the finger drags along one axis. The content coasts after a flick and springs
/// back from beyond its ends, on unscaled time. The scroll is the content's anchored position; content that is no
/// larger than the view rests at 0.
class ScrollView final : public Component, public IDragHandler, public IBranchLook {
 public:
  Event<> DragBegan;
  Event<> DragEnded;

  RectTransform& Content() const { return *_content; }
  bool IsHorizontal() const { return _horizontal; }

  /// 0 at the left or the bottom, 1 at the right or the top; beyond those while it is stretched.
  float NormalizedPosition() const;
  /// Also stops it.
  void SetNormalizedPosition(float position);
  /// Brings something in the content as near to the middle of the view as the ends allow.
  void ScrollTo(const RectTransform& target);
  /// In canvas units a second.
  float Velocity() const { return _velocity; }
  void StopMovement() { _velocity = 0; }
  /// Whether a finger has moved it since it was shown, or last placed by code.
  bool IsMovedByFinger() const { return _isMovedByFinger; }

  void OnDragPossible() override { StopMovement(); }
  bool TakesDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool ClipsBranch() const override { return true; }

 private:
  /// The scrolls at which the right or top end of the content shows, and the left or bottom end.
  struct Range {
    float low = 0, high = 0;
    float Excess(float scroll) const { return scroll - Clamp(scroll, low, high); }
  };

  void OnDisable() override {
    StopMovement();
    _isMovedByFinger = false;
  }
  void OnLateFrame() override;
  int Axis() const { return _horizontal ? 0 : 1; }
  float Scroll() const { return _content->AnchoredPosition()[Axis()]; }
  void SetScroll(float scroll);
  Range CurrentRange() const;
  Range LaidOutRange() const;

  Ref<RectTransform> _content;
  bool _horizontal = false;
  bool _inertia = true;
  bool _elastic = true;

  bool _isDragging = false;
  bool _isMovedByFinger = false;
  float _velocity = 0;
  /// Where the finger would have the content if the ends did not resist.
  float _pulledTo = 0;

  REFLECT(ScrollView, Component, DragBegan, DragEnded, _content, _horizontal, _inertia, _elastic, SetNormalizedPosition)
};

}  // namespace engine
