#pragma once

#include <vector>

#include "engine/animation/Fadeable.h"
#include "engine/core/Color.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// A band through a list of points. The sprite's width lies across it and its height is stretched along it.
class LineRenderer final : public Renderer, public IFadeable {
 public:
  LineRenderer() : Renderer(SortingLayer::Effects) {}

  int PointCount() const { return static_cast<int>(_points.size()); }
  /// New points are at the origin.
  void SetPointCount(int count);
  Vec3 Point(int index) const { return _points.at(index); }
  void SetPoint(int index, Vec3 point) { _points.at(index) = point; }
  void AddPoint(Vec3 point) { _points.push_back(point); }
  void Clear() { _points.clear(); }

  float Width() const { return _width; }
  void SetWidth(float width) { _width = width; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) override { _color.a = alpha; }

 private:
  void Draw(DrawList& list, const Affine& view) const override;

  /// In the world, wherever the object is.
  std::vector<Vec3> _points;
  float _width = 0.1f;
  Color _color;
  /// Null for a plain band.
  const Sprite* _sprite = nullptr;
  bool _isAdditive = false;

  REFLECT(LineRenderer, Renderer, _points, _width, _color, _sprite, _isAdditive, SetWidth, SetColor)
};

}  // namespace engine
