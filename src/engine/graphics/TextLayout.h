#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/RichText.h"
#include "engine/graphics/TextStyle.h"

namespace engine {

/// A text broken into lines and placed in a box. Keep one for each label and `Set` it when something changes: it needs
/// no GL and reuses its memory. See `ReadRichText` for the tags.
class TextLayout {
 public:
  /// A side of the box that is 0 sets no limit; the text is then aligned to that edge's line.
  void Set(std::string_view text, const TextStyle& style, Vec2 box = Vec2(0));

  /// What the lines take up, after wrapping, shrinking and cutting. Outlines are left out.
  Vec2 Size() const { return _size; }
  /// The style's size, or what it shrank to.
  float FontSize() const { return _style.size * _scale; }
  int LineCount() const { return static_cast<int>(_lines.size()); }
  /// Whether some of the text was cut or lies outside the box.
  bool Overflows() const { return _overflows; }
  /// Where a caret after the last character has its middle, from the box's lower left corner.
  Vec2 End() const { return _end; }
  std::span<const Letter> Letters() const { return _letters; }

  /// `toScreen` counts from the box's lower left corner. `tint` multiplies the letters' colours; outlines and inline
  /// sprites take only its alpha.
  void AddTo(DrawList& list, const Affine& toScreen, Color tint = kWhite) const;

 private:
  struct Line {
    int begin = 0, end = 0;
    float width = 0;
    /// The size of its largest letter.
    float size = 0;
  };

  /// Breaks the lines at that share of the style's size, and tells whether they fit with every word whole.
  bool Break(float scale);
  Line Measure(int begin, int end) const;
  void MeasureAll();
  float Leading() const { return (_style.lineHeight - 1) * FontSize(); }
  void Shrink();
  void Cut();
  void Place();

  TextStyle _style;
  Vec2 _box{0};
  RecycledVector<Letter> _letters;
  RecycledVector<Line> _lines;
  float _scale = 1;
  Vec2 _size{0};
  Vec2 _end{0};
  bool _overflows = false;
};

}  // namespace engine
