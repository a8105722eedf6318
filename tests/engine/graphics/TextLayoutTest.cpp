/*
 * Checks how text turns into placed letters: tags, wrapping, cutting, shrinking, alignment and
 * drawing order. Tests set the fixture's one layout and read it back, often as a string through
 * Shown. The expected numbers build on a default size of 40 and lines just as high.
 */
#include "engine/graphics/Font.h"
#include "engine/graphics/TextLayout.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

/// The characters as shown, with "|" between lines, "@" for a sprite and "~" for an ellipsis.
std::string Shown(const TextLayout& layout) {
  std::string shown;
  const Letter* before = nullptr;
  for (const Letter& letter : layout.Letters()) {
    // Neighbours on one line share their y, so a change of it marks a new line.
    if (before && letter.position.y != before->position.y) shown += '|';
    const char32_t code = letter.sprite ? '@' : letter.glyph->code;
    // A '*' stands for a glyph beyond ASCII that the font has; one it lacks already arrives as
    // '?'.
    shown += code == U'…' ? '~' : code < 128 ? static_cast<char>(code) : '*';
    before = &letter;
  }
  return shown;
}

class Lettering : public testing::Test {
 protected:
  // Overwrites the shared layout, so measure before setting the text under test. Used as an
  // argument of Set, it still runs first.
  float Width(std::string_view text) {
    layout.Set(text, {});
    return layout.Size().x;
  }

  support::Sandbox sandbox;
  TextLayout layout;
};

TEST_F(Lettering, ReadsTagsAndShowsEverythingElseAsItStands) {
  // Tags that can't be read stay as text, while a stray closing tag vanishes. A cut-off UTF-8
  // sequence such as e2 82 gives one '?', not one per byte. That literal is split because a b
  // right after \xff would be read as part of the hex escape.
  const std::pair<const char*, const char*> cases[] = {
      {"a<color=gold>b</color><size=50%>c</size>", "abc"},
      {"1<sprite=art/icons/coin>2<sprite name=\"SpriteSheet_Gem\">", "1@2@"},
      {"1 < 2 <b> <color=nope> <size=> <sprite=x", "1 < 2 <b> <color=nope> <size=> <sprite=x"},
      {"</color></size>a\r\nb", "a|b"},
      {"Zoë Ł 中 😀", "Zo* * ? ?"},
      {"a\xff"
       "b\xe2\x82"
       "c\xc3",
       "a?b?c?"},
      {"", ""},
  };
  for (const auto& [text, shown] : cases) {
    layout.Set(text, {});
    EXPECT_EQ(Shown(layout), shown) << text;
  }
  layout.Set("<size=900>x", {.isRich = false});
  EXPECT_EQ(Shown(layout), "<size=900>x");
}

TEST_F(Lettering, ClosingATagReturnsToTheOuterOne) {
  // Each closing tag restores the enclosing value: c is red again at full size, and d falls back
  // to the style's black.
  layout.Set("<color=#ff0000>a<color=#0000ff><size=50%>b</size></color>c</color>d", {.color = kBlack});
  const Color colors[] = {{1, 0, 0}, {0, 0, 1}, {1, 0, 0}, kBlack};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(layout.Letters()[i].color, colors[i]) << i;
    EXPECT_EQ(layout.Letters()[i].size, i == 1 ? 20 : 40) << i;
  }
}

TEST_F(Lettering, WrapsAndCutsToItsBox) {
  struct Case {
    const char* text;
    const char* fitting;
    float height;
    bool wraps, hasEllipsis;
    const char* shown;
  };
  // The box is as wide as the fitting text plus 1, and a height of 0 sets no limit. At 90, two
  // lines of 40 fit but a third doesn't, so the second takes the ellipsis. A line holds at least
  // one letter, as "WW" in the width of "i" shows.
  const Case cases[] = {
      {"one two  one two one", "one two", 0, true, false, "one two|one two|one"},
      {"00000", "00", 0, true, false, "00|00|0"},
      {"WW", "i", 0, true, false, "W|W"},
      {"one two three", "one two", 0, false, false, "one two three"},
      {"one two three", "one t…", 0, false, true, "one t~"},
      {"one two three\nok\none two three", "one t…", 0, false, true, "one t~|ok|one t~"},
      {"one two one two one two", "one two…", 90, true, true, "one two|one two~"},
  };
  for (const Case& c : cases) {
    layout.Set(c.text, {.wraps = c.wraps, .hasEllipsis = c.hasEllipsis}, {Width(c.fitting) + 1, c.height});
    EXPECT_EQ(Shown(layout), c.shown) << c.text;
  }
}

TEST_F(Lettering, ShrinksNoFurtherThanNeededOrAllowed) {
  const float width = Width("Unstoppable");
  layout.Set("Unstoppable", {.minSize = 10}, {width, 40});
  EXPECT_EQ(layout.FontSize(), 40);

  layout.Set("Unstoppable", {.minSize = 10, .wraps = true}, {width / 2, 500});
  EXPECT_NEAR(layout.FontSize(), 20, 0.2f);
  EXPECT_EQ(layout.LineCount(), 1) << "shrinking comes before splitting a word";
  EXPECT_FALSE(layout.Overflows());

  // Half the width would need size 20, but the floor of 30 holds, so the text overflows.
  layout.Set("Unstoppable", {.minSize = 30}, {width / 2, 40});
  EXPECT_EQ(layout.FontSize(), 30);
  EXPECT_TRUE(layout.Overflows());
}

TEST_F(Lettering, AlignsInItsBox) {
  const float width = Width("Hi");
  layout.Set("Hi", {.align = TextAlign::Left, .verticalAlign = TextVerticalAlign::Top}, {200, 100});
  // End lies at half the line's height: 100 - 20 = 80 at the top, and 20 for the last line at the
  // bottom.
  EXPECT_LT(Distance(layout.End(), Vec2(width, 80)), 0.01f);
  layout.Set("Hi", {}, {200, 100});
  EXPECT_LT(Distance(layout.End(), Vec2(100 + width / 2, 50)), 0.01f);
  layout.Set("Hi\nHi", {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Bottom}, {200, 100});
  EXPECT_LT(Distance(layout.End(), Vec2(200, 20)), 0.01f);
}

TEST_F(Lettering, EveryOutlineLiesUnderEveryLetter) {
  DrawList list;
  list.Begin({500, 500});
  layout.Set("a b", {.outline = 0.1f, .shadow = 0.1f, .outlineColor = kBlack}, {500, 500});
  layout.AddTo(list, {});
  std::string order;
  // Takes one vertex per quad; no red means shadow or outline. The two visible letters give four
  // such quads and then two faces, while the space gives none.
  for (std::size_t i = 0; i < list.Vertices().size(); i += 4) order += list.Vertices()[i].color[0] ? 'F' : 'o';
  EXPECT_EQ(order, "ooooFF");
}

}  // namespace
