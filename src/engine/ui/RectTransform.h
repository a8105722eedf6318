#pragma once

#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Placement.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class IBranchLook;
class IContentSize;
class IDragHandler;
class IPointerHandler;
class Layout;

/// An object's rectangle in the interface, in canvas units with y up. Its anchors or its parent's layout set the
/// object's origin, and the object's local position is an offset from there, free for tweens. Every query lays out
/// what it depends on first, so it is right on inactive and just-made objects too.
class RectTransform final : public Component {
 public:
  /// The components beside it that the interface deals with.
  struct Parts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Layout* layout = nullptr;
    IContentSize* content = nullptr;
    RecycledVector<Graphic*> graphics;
    /// Each with the component that it is, which says whether it is enabled.
    RecycledVector<std::pair<Component*, IBranchLook*>> looks;
    RecycledVector<std::pair<Component*, IPointerHandler*>> pointerHandlers;
    RecycledVector<std::pair<Component*, IDragHandler*>> dragHandlers;
  };

  /// The object's rectangle. One that has none is given one that fills its parent.
  static RectTransform& Of(GameObject& object);

  /// The object's local position: its offset from where the anchors or the layout put it.
  Vec2 AnchoredPosition() const { return Owner().LocalPosition(); }
  void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition(Vec3(position, 0)); }

  /// Counted from the pivot.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  float Width() const { return LocalRect().width; }
  float Height() const { return LocalRect().height; }
  /// A size has no effect along an axis on which the anchors stretch.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetLength(0, width); }
  void SetHeight(float height) { SetLength(1, height); }

  Vec2 AnchorMin() const { return EffectiveAnchors().min; }
  Vec2 AnchorMax() const { return EffectiveAnchors().max; }
  void SetAnchors(Vec2 min, Vec2 max) { _anchor = Anchors::Between(min, max); }
  /// Changes one axis (0 is x) to a span, or to a point.
  void StretchBetween(int axis, float min, float max);
  void PinAt(int axis, float share);
  /// The point that sits on the anchor, and about which the object turns and scales. Without one, the side that faces
  /// the anchor sits on it and the object turns about its centre.
  void SetPivot(Vec2 pivot) { _pivot = Alignment{pivot}; }
  const Insets& Margin() const { return _margin; }
  void SetMargin(Insets margin) { _margin = margin; }
  /// Its share of the room that is left over in a row or column.
  void SetFlex(float flex) { _flex = flex; }

  /// A canvas's world space is the screen, so these are in screen points, as `Owner().Position()` is.
  Rect ScreenRect() const;
  Vec2 ScreenCenter() const { return ScreenRect().Center(); }
  void SetScreenPosition(Vec2 point);
  Vec2 ScreenToLocal(Vec2 point) const;

  /// Lays out this whole branch now. Only code that reads `Position()` before the frame's layout needs it.
  void RebuildLayout();

  // For the interface's own passes, which work on the last layout.
  const Parts& Beside() const;
  const Rect& LaidOutRect() const { return _rect; }
  Rect LaidOutScreenRect() const;
  bool IsTouchedAt(Vec2 screenPoint) const;
  /// How far beyond its edges it takes touches, in its own units.
  float Reach() const { return _reach; }

 private:
  friend class Layout;
  friend class StackLayout;
  friend class GridLayout;

  static RectTransform* Find(const GameObject& object);
  /// Lays out the object and its ancestors. Null outside the interface.
  static RectTransform* Settle(GameObject& object);
  void SetLength(int axis, float length);
  Anchors EffectiveAnchors() const;
  float WantedWidth() const;
  float WantedHeight(float width) const;
  bool FollowsLayout() const { return !_ignoreLayout && Owner().IsActiveSelf() && !Owner().IsBeingDestroyed(); }
  Layout* ActiveLayout() const;
  void PlaceAtTop();
  void PlaceByAnchors(Rect parent);
  void PlaceAt(Vec2 corner, Vec2 size);
  void LayOutChildren();

  /// With neither anchor nor size it fills its parent; with only a size it is centred; with only an anchor it fits.
  std::optional<Anchors> _anchor;
  Extent _size;
  /// Keeps it away from the edges that it is anchored to, or from its neighbours in a row or column.
  Insets _margin;
  std::optional<Alignment> _pivot;
  /// Adds the screen's notch and home bar to the margin. For children of something that fills the screen.
  bool _safeArea = false;
  float _flex = 0;
  bool _ignoreLayout = false;
  /// How far beyond its edges it takes touches.
  float _reach = 0;

  Rect _rect;
  /// What the parent's layout is working out for it.
  Vec2 _allotted{0};
  mutable Parts _parts;
  mutable std::size_t _componentsSeen = 0;

  REFLECT(RectTransform, Component, _anchor, _size, _margin, _pivot, _safeArea, _flex, _ignoreLayout, _reach)
};

}  // namespace engine
