#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Roles.h"

namespace engine {

/// A label, with the tags of `ReadRichText`. It shrinks to fit its rectangle, and is only set anew when something
/// about it has changed, so writing the same text in every frame costs nothing.
class Text final : public Graphic, public IContentSize {
 public:
  const std::string& Value() const { return _text; }
  void SetText(std::string_view text);
  float FontSize() const { return _size; }

  /// The text as it is set in that rectangle.
  const TextLayout& LaidOutIn(Vec2 box) const;

  float NaturalWidth() const override;
  float NaturalHeight(float width) const override;
  void Draw(DrawList& list, const Affine& toScreen, Rect rect, engine::Color tint, float saturation) const override;

 private:
  TextStyle Style() const;
  Vec2 Measure(float width) const;
  void Forget();

  std::string _text;
  float _size = 40;
  Alignment _align;
  bool _wrap = false;
  /// The smallest share of its size to which it shrinks; 1 for never.
  float _shrinkTo = 0.5f;
  bool _ellipsis = false;
  bool _richText = true;
  /// These three are shares of the size.
  float _outline = 0;
  float _shadow = 0;
  float _lineHeight = TextStyle().lineHeight;

  /// What has been worked out; a negative width stands for nothing.
  mutable struct {
    Vec2 natural{-1};
    /// A width, and the height of the text when wrapped to it.
    Vec2 wrapped{-1};
    Vec2 box{-1};
    engine::Color color;
    TextLayout layout;
  } _known;

  REFLECT(Text, Graphic, _text, _size, _align, _wrap, _shrinkTo, _ellipsis, _richText, _outline, _shadow, _lineHeight)
};

}  // namespace engine
