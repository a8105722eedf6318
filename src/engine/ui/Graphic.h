#pragma once

#include "engine/animation/Fadeable.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
struct Affine;

/// Something drawn in its object's rectangle, behind the object's children. It takes no touches.
class Graphic : public Component, public IFadeable {
 public:
  engine::Color Color() const { return _color; }
  void SetColor(engine::Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) override { _color.a = alpha; }
  /// A second colour, multiplied in, for effects that must leave the first alone.
  engine::Color Tint() const { return _tint; }
  void SetTint(engine::Color tint) { _tint = tint; }

  /// `tint` is its own together with those of its branch, and `saturation` how much of its colour the branch lets it
  /// keep.
  virtual void Draw(DrawList& list, const Affine& toScreen, Rect rect, engine::Color tint, float saturation) const = 0;

 private:
  engine::Color _color;
  engine::Color _tint;

  REFLECT(Graphic, Component, _color, SetColor, SetAlpha)
};

}  // namespace engine
