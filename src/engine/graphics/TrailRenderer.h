#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// A band along the path that its object took lately, narrowing and fading with age. The sprite's top is at the head.
class TrailRenderer final : public Renderer {
 public:
  TrailRenderer() : Renderer(SortingLayer::Shadows) {}

  /// While it is off the old trail fades, and the path taken meanwhile stays a gap.
  bool IsEmitting() const { return _isEmitting; }
  void SetEmitting(bool isEmitting) { _isEmitting = isEmitting; }
  /// Forgets the path. Call it when the object jumps or comes out of a pool.
  void Clear() { _marks.clear(); }
  int PointCount() const { return static_cast<int>(_marks.size()); }

  float Width() const { return _width; }
  void SetWidth(float width) { _width = width; }
  void SetColor(Color color) { _color = color; }

 private:
  struct Mark {
    Vec2 point;
    double time;
    /// Whether the band reaches it from the mark before.
    bool isJoined;
  };

  void OnLateFrame() override;
  void Draw(DrawList& list, const Affine& view) const override;

  /// Seconds of scaled time that the trail lasts.
  float _time = 0.2f;
  float _width = 0.1f;
  Color _color;
  const Sprite* _sprite = nullptr;
  bool _isAdditive = false;
  bool _isEmitting = true;
  /// World units a second at which the trail slides away, as if left on a moving road.
  Vec3 _drift{0};

  std::vector<Mark> _marks;
  bool _wasEmitting = false;

  REFLECT(TrailRenderer, Renderer, _time, _width, _color, _sprite, _isAdditive, _isEmitting, _drift, SetEmitting, Clear)
};

}  // namespace engine
