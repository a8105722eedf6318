/*
 * Measures a label for the layout and draws it, reusing earlier work through _known. NaturalWidth
 * and NaturalHeight cache sizes, and LaidOutIn keeps the text set for one box and colour. All
 * share a single TextLayout, so measuring makes the next LaidOutIn set it again.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Register.h"

namespace engine {

REGISTER(Text)

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  Forget();
}

// No real box or width is negative, so each cache misses on its next use.
void Text::Forget() { _known.natural = _known.wrapped = _known.box = Vec2(-1); }

TextStyle Text::Style() const {
  const Vec2 side = _align.point;
  using Vertical = TextVerticalAlign;
  return {.size = _size,
          .minSize = _shrinkTo < 1 ? _size * _shrinkTo : 0,
          .color = Color().WithAlpha(1),
          .align = side.x < 0.5f   ? TextAlign::Left
                   : side.x > 0.5f ? TextAlign::Right
                                   : TextAlign::Center,
          .verticalAlign = side.y < 0.5f   ? Vertical::Bottom
                           : side.y > 0.5f ? Vertical::Top
                                           : Vertical::Middle,
          .wraps = _wrap,
          .hasEllipsis = _ellipsis,
          .isRich = _richText,
          .lineHeight = _lineHeight,
          .outline = _outline,
          .shadow = _shadow};
}

Vec2 Text::Measure(float width) const {
  _known.layout.Set(_text, Style(), {width, 0});
  // The layout now holds the measured text and not the one set for the old box.
  _known.box = Vec2(-1);
  // Rounded up, so that a rectangle made to fit never wraps or shrinks the text.
  return glm::ceil(_known.layout.Size() + (_text.empty() ? 0 : 0.5f));
}

float Text::NaturalWidth() const {
  if (_known.natural.x < 0) _known.natural = Measure(0);
  return _known.natural.x;
}

float Text::NaturalHeight(float width) const {
  // The call also fills natural, whose height is read next, so it has to come first.
  if (NaturalWidth() <= width || !_wrap) return _known.natural.y;
  // Only the latest width is remembered; another width measures again.
  if (_known.wrapped.x != width) _known.wrapped = {width, Measure(width).y};
  return _known.wrapped.y;
}

const TextLayout& Text::LaidOutIn(Vec2 box) const {
  // Alpha is left out of the comparison and applied in Draw, so fading a label does not set its
  // text again.
  if (box != _known.box || Color().WithAlpha(1) != _known.color) {
    _known.box = box;
    _known.color = Color().WithAlpha(1);
    _known.layout.Set(_text, Style(), box);
  }
  return _known.layout;
}

// Letters keep their colour, as a label on a button out of use must still be read.
void Text::Draw(DrawList& list, const Affine& toScreen, Rect rect, engine::Color tint, float) const {
  LaidOutIn(rect.Size()).AddTo(list, toScreen * Affine{rect.Min()}, tint.WithAlpha(tint.a * Alpha()));
}

}  // namespace engine
