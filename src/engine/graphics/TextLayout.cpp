/*
 * Breaks a text into lines, fits them to a box and gives each letter a position. Set runs the
 * steps in order: read the letters, break at full size, shrink if allowed, cut what still
 * overflows if the style asks for it, then place. Lines are index ranges into `_letters`, whose
 * sizes and advances stay unscaled; `_scale` is applied wherever they are measured.
 */
#include "engine/graphics/TextLayout.h"

#include "engine/core/Runtime.h"
#include "engine/graphics/Font.h"

namespace engine {
namespace {

constexpr char32_t kEllipsis = U'…';
constexpr int kShrinkSteps = 8;

bool IsBlank(const Letter& letter) { return letter.code == ' ' || letter.code == '\n'; }

/// The slack lets a text fit a box that was measured from it, whatever the rounding.
bool Fits(float length, float limit) { return limit <= 0 || length <= limit * 1.0001f; }

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
  _style = style;
  _box = box;
  ReadRichText(text, style, _letters);
  if (!Break(1) && style.minSize > 0 && style.minSize < style.size) Shrink();
  _overflows = !Fits(_size.x, box.x) || !Fits(_size.y, box.y);
  if (_overflows && style.hasEllipsis) Cut();
  Place();
}

bool TextLayout::Break(float scale) {
  _scale = scale;
  _lines.clear();
  const int count = static_cast<int>(_letters.size());
  bool areWordsWhole = true;
  // The bound includes `count`, so an empty text or one that ends in a line break still gets a
  // last, empty line.
  for (int begin = 0, next = 0; next <= count; begin = next) {
    int end = begin, lastWord = begin;
    float width = 0;
    for (; end < count && _letters[end].code != '\n'; ++end) {
      width += _letters[end].advance * scale;
      // The first letter is taken however wide it is, so each line moves on, and blanks may hang
      // over the edge without causing a break.
      if (end == begin || IsBlank(_letters[end])) continue;
      if (IsBlank(_letters[end - 1])) lastWord = end;
      if (_style.wraps && !Fits(width, _box.x)) break;
    }
    if (end == count || _letters[end].code == '\n') {
      next = end + 1;
    } else {
      // A split word counts as not fitting, so Shrink tries a smaller size first.
      areWordsWhole &= lastWord > begin;
      // With a limit of 35 and letters 10 wide, "ab cd" breaks at the c: the next line starts
      // there, and this one loses its trailing blank.
      next = end = lastWord > begin ? lastWord : end;
      while (end > begin && IsBlank(_letters[end - 1])) --end;
    }
    _lines.push_back(Measure(begin, end));
  }
  MeasureAll();
  return areWordsWhole && Fits(_size.x, _box.x) && Fits(_size.y, _box.y);
}

TextLayout::Line TextLayout::Measure(int begin, int end) const {
  Line line{begin, end, 0, begin == end ? FontSize() : 0};
  for (int i = begin; i < end; ++i) {
    line.width += _letters[i].advance * _scale;
    line.size = std::max(line.size, _letters[i].size * _scale);
  }
  return line;
}

void TextLayout::MeasureAll() {
  // Starts one leading short, as n lines have n - 1 gaps: three lines of 40 with a leading of 6
  // make 132.
  _size = {0, -Leading()};
  for (const Line& line : _lines) _size = {std::max(_size.x, line.width), _size.y + line.size + Leading()};
}

void TextLayout::Shrink() {
  float fitting = _style.minSize / _style.size, tooLarge = 1;
  for (int i = 0; i < kShrinkSteps; ++i) {
    const float middle = (fitting + tooLarge) / 2;
    (Break(middle) ? fitting : tooLarge) = middle;
  }
  // The last trial may have failed, so the lines are broken again at the best scale found, or at
  // the minimum if no trial fitted.
  Break(fitting);
}

void TextLayout::Cut() {
  const std::size_t lineCount = _lines.size();
  while (_lines.size() > 1 && !Fits(_size.y, _box.y)) {
    _size.y -= _lines.back().size + Leading();
    _lines.pop_back();
  }
  const Glyph& dots = Runtime::Slot<Font>().Find(kEllipsis);
  const float dotsAdvance = dots.advance * _style.size;
  // From the last line up, so that an insertion moves only lines that are done.
  for (std::size_t i = _lines.size(); i-- > 0;) {
    Line line = _lines[i];
    const bool hidesLines = i + 1 == _lines.size() && _lines.size() < lineCount;
    if (!hidesLines && Fits(line.width, _box.x)) continue;
    while (line.end > line.begin &&
           (IsBlank(_letters[line.end - 1]) || !Fits(line.width + dotsAdvance * _scale, _box.x))) {
      line.width -= _letters[--line.end].advance * _scale;
    }
    _letters.insert(_letters.begin() + line.end, {kEllipsis, &dots, nullptr, _style.color, _style.size, dotsAdvance});
    _lines[i] = Measure(line.begin, line.end + 1);
    for (std::size_t later = i + 1; later < _lines.size(); ++later) {
      ++_lines[later].begin;
      ++_lines[later].end;
    }
  }
  MeasureAll();
}

void TextLayout::Place() {
  const float across = static_cast<float>(_style.align) / 2;
  const float down = static_cast<float>(_style.verticalAlign) / 2;
  float top = _box.y - (_box.y - _size.y) * down;
  // Only the letters of the lines are kept.
  std::size_t kept = 0;
  for (const Line& line : _lines) {
    _end = {(_box.x - line.width) * across, top - line.size / 2};
    for (int i = line.begin; i < line.end; ++i) {
      // `kept` never passes `i`, as lines are in order and do not overlap, so no letter is
      // overwritten before it is read.
      Letter& letter = _letters[kept++] = _letters[i];
      letter.position = {_end.x, _end.y - line.size * Font::kCapHeight / 2};
      _end.x += letter.advance * _scale;
    }
    top -= line.size + Leading();
  }
  // Dropped letters shift the rest, so the lines' ranges may no longer match `_letters` after
  // this.
  _letters.resize(kept);
}

}  // namespace engine
