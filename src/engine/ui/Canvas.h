#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace engine {

/// The top of a piece of interface: it covers the screen, and its world space is screen points. Canvases of all scenes
/// are drawn by rising sort order, then as the scenes were loaded and in tree order. A canvas inside another is laid
/// out as any child, but is sorted by itself and escapes its parents' clipping and opacity.
class Canvas final : public Component {
 public:
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }

  /// The canvas that this one lies in; null for an outermost one.
  Canvas* Outer() const;
  /// Pixels to a canvas unit.
  float ScaleFactor() const;
  /// What the notch and the home bar take from the screen, in canvas units.
  Insets UnsafeEdges() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int _sortOrder = 0;

  REFLECT(Canvas, Component, _sortOrder)
};

/// Scales its canvas so that the reference resolution just fits the safe area; along the other axis the canvas is
/// larger. A canvas without a scaler fits the design size.
class CanvasScaler final : public Component {
 public:
  static constexpr Vec2 kDesignSize{1030, 1830};

  Vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }

 private:
  Vec2 _referenceResolution = kDesignSize;

  REFLECT(CanvasScaler, Component, _referenceResolution)
};

}  // namespace engine
