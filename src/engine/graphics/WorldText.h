#pragma once

#include <string>

#include "engine/animation/Fadeable.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextLayout.h"

namespace engine {

/// A label on the field, centred on its object. Its sizes are world units, and it starts out 0.3 high and outlined, in
/// the `Labels` layer. It is laid out only when it is shown after a change.
class WorldText final : public Renderer, public IFadeable {
 public:
  WorldText() : Renderer(SortingLayer::Labels) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) override { _color.a = alpha; }
  const TextLayout& Layout() const;
  /// The box that the layout is set in, centred on the object; 0 along an axis without a limit.
  Vec2 Box() const { return _box; }

 private:
  void Draw(DrawList& list, const Affine& view) const override;

  std::string _text;
  Color _color;
  TextStyle _style{.size = 0.3f, .outline = 0.1f};
  /// The box that it wraps or shrinks into; 0 for no limit.
  Vec2 _box{0};
  /// It ignores the object's yaw.
  bool _isUpright = true;

  mutable TextLayout _layout;
  mutable bool _isStale = true;

  REFLECT(WorldText, Renderer, _text, _color, _style, _box, _isUpright, SetColor)
};

}  // namespace engine
