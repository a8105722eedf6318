#pragma once

#include "run/Run.h"

/// Organizers place the children of their object, by sibling order, and change nothing but local positions. Angles are
/// degrees from +x towards +z.
namespace run {

class ILayoutOrganizer {
 public:
  virtual ~ILayoutOrganizer() = default;
  virtual void Apply() = 0;
};

class LayoutOrganizer : public Component, public ILayoutOrganizer {
 public:
  void Apply() override = 0;

  REFLECT(LayoutOrganizer, Component, Apply)
};

/// A point of the field's plane.
Vec3 OnCircle(float degrees, float radius);

/// Spokes, filled from the middle outwards.
class AsteriskChildOrganizer final : public LayoutOrganizer {
  void Apply() override;

  int _numberOfLines = 6;
  float _distanceBetweenObjects = 1;
  float _startAngle = 0;
  bool _fillCenter = false;

  REFLECT(AsteriskChildOrganizer, LayoutOrganizer, _numberOfLines, _distanceBetweenObjects, _startAngle, _fillCenter)
};

/// An arc centred on `_startAngle`. It lies in the x-y plane: tip the object over to lay it on the road.
class CircleChildOrganizer final : public LayoutOrganizer {
  void Apply() override;

  float _radius = 5;
  float _spacingAngle = 10;
  float _startAngle = 270;

  REFLECT(CircleChildOrganizer, LayoutOrganizer, _radius, _spacingAngle, _startAngle)
};

class CircularOrganizer final : public LayoutOrganizer {
  void Apply() override;

  float _radius = 5;

  REFLECT(CircularOrganizer, LayoutOrganizer, _radius)
};

/// Rings around an empty middle, filled from the inside. It applies itself when it starts.
class ConcentricCirclesLayout : public LayoutOrganizer {
 public:
  int CalculateObjectsInCircle(int ring) const;
  Vec3 CalculatePosition(int ring, int slot, int objectsInRing) const;

 protected:
  virtual float RingRadius(int ring) const { return _distanceBetweenCircles * static_cast<float>(ring); }

 private:
  void OnStart() override { Apply(); }
  void Apply() override;

  float _distanceBetweenCircles = 1;
  float _distanceBetweenObjects = 1;

  REFLECT(ConcentricCirclesLayout, LayoutOrganizer, _distanceBetweenCircles, _distanceBetweenObjects)
};

/// The same around a wider middle.
class ConcentricCirclesCenterDistanceLayout final : public ConcentricCirclesLayout {
  float RingRadius(int ring) const override { return ConcentricCirclesLayout::RingRadius(ring) + _startRadius; }

  float _startRadius = 1;

  REFLECT(ConcentricCirclesCenterDistanceLayout, ConcentricCirclesLayout, _startRadius)
};

/// A grid centred on its object, with row 0 the farthest from the hero. Children beyond its cells are not placed.
class GridOrganizer : public LayoutOrganizer {
 public:
  Vec3 GetStartOffset() const;
  void SetChildPosition(GameObject& child, Vec3 startOffset, int row, int column) const;

 protected:
  int CellCount() const { return std::max(_numRows, 0) * std::max(_numColumns, 0); }
  /// Cells are counted row by row.
  void PlaceInCell(GameObject& child, int cell) const;

 private:
  Vec3 Pitch() const { return {_columnSize + _columnSpacing, 0, -(_rowSize + _rowSpacing)}; }

  int _numColumns = 5;
  int _numRows = 5;
  float _columnSize = 1;
  float _rowSize = 1;
  float _columnSpacing = 0.5f;
  float _rowSpacing = 0.5f;

  REFLECT(GridOrganizer, LayoutOrganizer, _numColumns, _numRows, _columnSize, _rowSize, _columnSpacing, _rowSpacing)
};

class GridFixedOrganizer final : public GridOrganizer {
  void Apply() override;

  bool _toReverse = false;

  REFLECT(GridFixedOrganizer, GridOrganizer, _toReverse)
};

class GridRandomOrganizer final : public GridOrganizer {
  void Apply() override;
};

/// A list of points.
class ManualPositionsOrganizer final : public LayoutOrganizer {
 public:
  /// For drafting a shape.
  void AddToAllX(float value);
  void AddToAllZ(float value);
  void SetAllX(float value);
  void SetAllZ(float value);

 private:
  void Apply() override;

  std::vector<Vec3> _positions;
  /// They keep their places and use up no point.
  std::vector<Ref<GameObject>> _excluded;
  Ref<GameObject> _overrideParent;

  REFLECT(ManualPositionsOrganizer, LayoutOrganizer, _positions, _excluded, _overrideParent)
};

class PlusOrganizer final : public LayoutOrganizer {
  void Apply() override;

  float _spacing = 1;

  REFLECT(PlusOrganizer, LayoutOrganizer, _spacing)
};

}  // namespace run
