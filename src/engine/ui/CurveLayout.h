#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

/// Sets an object's children along a curve in its own space, in the world or the interface. A child keeps its place
/// in the line when others are switched off or leave, so a formation does not close ranks.
class CurveLayout final : public Component {
 public:
  /// How far along the curve the first child sits. Children that pass the end come round to the start.
  float StartOffset() const { return _startOffset; }
  void SetStartOffset(float offset);
  float CurveLength() const;
  Vec3 PointAt(float distance) const;
  /// Places the children now. Those that have joined are placed in the next frame anyway.
  void Arrange();

 private:
  struct Sample {
    Vec3 point;
    float distance;
  };

  void OnEnable() override { Arrange(); }
  void OnLateFrame() override;
  /// Returns whether any child is new.
  bool AdmitChildren();
  const std::vector<Sample>& Samples() const;
  Vec3 Spline(int segment, float t) const;

  /// The curve passes through these; without any it is a circle on the field, of `_radius`.
  std::vector<Vec3> _points;
  float _radius = 1;
  bool _closed = false;
  /// Otherwise straight lines join the points.
  bool _smooth = true;
  /// The distance between children; 0 spreads them over the whole curve.
  float _spacing = 0;
  float _startOffset = 0;

  std::vector<Ref<GameObject>> _line;
  mutable std::vector<Sample> _samples;

  REFLECT(CurveLayout, Component, _points, _radius, _closed, _smooth, _spacing, _startOffset, SetStartOffset)
};

}  // namespace engine
