/*
 * Turns a UTF-8 text into a flat list of letters, each with its own colour, size and advance.
 * ReadRichText eats the text from the front: Reader first tries a tag, which changes the current
 * colour or size or adds a sprite, and otherwise takes one character. A tag that fails leaves the
 * text untouched, so its "<" comes out as a character and reading goes on behind it.
 */
#include "engine/graphics/RichText.h"

#include <array>
#include <charconv>

#include "engine/core/Runtime.h"
#include "engine/core/Utf8.h"
#include "engine/graphics/Font.h"
#include "engine/scene/Register.h"

namespace engine {

/// Short names for the sprites that texts show.
class InlineSprites final : public DataAsset {
 public:
  OrderedMap<std::string, const Sprite*> names;

  REFLECT(InlineSprites, DataAsset, names)
};

REGISTER(InlineSprites)

namespace {

/// The room beside an inline sprite, in ems.
constexpr float kSpriteGap = 0.1f;

/// What follows `prefix`, without its quotes.
std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  tag.remove_prefix(prefix.size());
  return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

// Accepts a whole number above 0, alone or with a percent sign: with a base of 40, "70%" gives 28.
// Other characters leave the parse short of `end`, and an empty or overflowing number leaves
// `value` at 0; both give nothing.
std::optional<float> ParseSize(std::string_view text, float base) {
  const bool isShare = text.ends_with('%');
  const char* end = text.data() + text.size() - isShare;
  int value = 0;
  if (std::from_chars(text.data(), end, value).ptr != end || value <= 0) return std::nullopt;
  return static_cast<float>(value) * (isShare ? base / 100 : 1);
}

const Sprite* SpriteNamed(std::string_view name) {
  const auto* table = Assets::Find<InlineSprites>("data/InlineSprites");
  const auto* sprite = table ? table->names.Find(name) : nullptr;
  return sprite ? *sprite : nullptr;
}

/// The value of the innermost open tag of one kind. Beyond a sane depth, tags replace one another.
template <class T>
class Nesting {
 public:
  explicit Nesting(T outermost) { _values[0] = outermost; }

  T Current() const { return _values[_depth]; }
  bool Open(std::optional<T> value) {
    // A value that did not parse opens nothing, and the false returned for it keeps the tag as
    // text.
    if (value) _values[_depth = std::min(_depth + 1, _values.size() - 1)] = *value;
    return value.has_value();
  }
  // A closing tag without an open one changes nothing but still counts as a tag, so it is not
  // shown.
  bool Close() {
    if (_depth > 0) --_depth;
    return true;
  }

 private:
  std::array<T, 8> _values;
  std::size_t _depth = 0;
};

class Reader {
 public:
  Reader(const TextStyle& style, RecycledVector<Letter>& letters)
      : _baseSize(style.size), _color(style.color), _size(style.size), _letters(letters) {}

  bool TakeTag(std::string_view& text) {
    const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  void AddCharacter(char32_t code) {
    if (code == '\r') return;
    if (code == '\t') code = ' ';
    // A line break borrows the space's glyph but keeps its code, by which the layout finds it.
    const Glyph& glyph = _font.Find(code == '\n' ? ' ' : code);
    // Kerning is added to the letter before, at that letter's size; after a sprite there is none.
    if (!_letters.empty() && _letters.back().glyph) {
      Letter& before = _letters.back();
      before.advance += _font.Kerning(*before.glyph, glyph) * before.size;
    }
    _letters.push_back({code, &glyph, nullptr, _color.Current(), _size.Current(), glyph.advance * _size.Current()});
  }

 private:
  bool Apply(std::string_view tag) {
    if (tag == "/color") return _color.Close();
    if (tag == "/size") return _size.Close();
    if (const auto value = ValueAfter("color=", tag)) return _color.Open(Color::Parse(*value));
    if (const auto value = ValueAfter("size=", tag)) return _size.Open(ParseSize(*value, _baseSize));
    if (const auto value = ValueAfter("sprite=", tag)) return AddSprite(Sprite::Find(*value));
    if (const auto value = ValueAfter("sprite name=", tag)) return AddSprite(SpriteNamed(*value));
    return false;
  }

  bool AddSprite(const Sprite* sprite) {
    if (!sprite) return false;
    // The sprite is one em high: 64 by 32 pixels at size 40 take (2 + 0.1) * 40 = 84.
    const float advance = (sprite->Size().x / sprite->Size().y + kSpriteGap) * _size.Current();
    _letters.push_back({0, nullptr, sprite, kWhite, _size.Current(), advance});
    return true;
  }

  const Font& _font = Runtime::Slot<Font>();
  float _baseSize;
  Nesting<Color> _color;
  Nesting<float> _size;
  RecycledVector<Letter>& _letters;
};

}  // namespace

void ReadRichText(std::string_view text, const TextStyle& style, RecycledVector<Letter>& letters) {
  letters.clear();
  Reader reader(style, letters);
  while (!text.empty()) {
    if (!style.isRich || !reader.TakeTag(text)) reader.AddCharacter(TakeCharacter(text));
  }
}

}  // namespace engine
