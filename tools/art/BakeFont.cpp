/*
 * Turns a font file into a piece with distance-field images, glyph measures and kerning pairs,
 * with all lengths in ems. BakeFont loads each character with FreeType, AddField renders, shrinks
 * and encodes its field, and AddKernings reads the same bytes again through stb.
 */
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <stb/stb_truetype.h>

#include <cmath>
#include <memory>

#include "Piece.h"

namespace baker {
namespace {

/// Fields are measured on a large rendering and then averaged down, which gives smoother contours than a small one.
constexpr int kRenderedEm = 160;
// The field's reach in pixels of the large rendering, rounded to the nearest whole one.
constexpr int kSpread = static_cast<int>(kRenderedEm * baked::kFieldReach + 0.5f);

// Both ends are included. The ranges ascend and do not overlap, so glyphs are added in order of
// their code and none twice.
constexpr std::pair<char32_t, char32_t> kRanges[] = {
    {U' ', U'~'}, {0xa0, 0x17f}, {U'Ș', U'ț'}, {U'–', U'—'}, {U'‘', U'’'}, {U'“', U'”'},
    {U'•', U'•'}, {U'…', U'…'},  {U'€', U'€'}, {U'™', U'™'}, {U'−', U'−'},
};

/// Titles are ASCII. The rest appears only in players' names, so it is kept coarser.
int Reduction(char32_t code) { return code <= '~' ? 4 : 7; }

void Check(FT_Error error) {
  if (error) throw std::runtime_error("FreeType failed with error " + std::to_string(error));
}

void AddField(Piece& piece, baked::Glyph& glyph, FT_GlyphSlot slot) {
  // From the outline, overlapping contours would leave seams; from the bitmap they do not.
  Check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL));
  Check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF));
  const FT_Bitmap& large = slot->bitmap;
  const int step = Reduction(glyph.code);
  const int columns = static_cast<int>(large.width), rows = static_cast<int>(large.rows);
  // Rounded up so that no pixel is lost: 81 columns at a step of 4 make 21 cells.
  const int width = (columns + step - 1) / step, height = (rows + step - 1) / step;

  std::vector<std::uint8_t> field(static_cast<std::size_t>(width) * height), coded(field.size());
  for (int y = 0, at = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, ++at) {
      int sum = 0;
      for (int row = y * step; row < std::min((y + 1) * step, rows); ++row) {
        for (int column = x * step; column < std::min((x + 1) * step, columns); ++column) {
          sum += large.buffer[row * large.pitch + column];
        }
      }
      // Rounded mean of the cell. Pixels beyond the rendering's edge count as 0, since the divisor
      // is the whole cell even where only part of it is covered.
      field[at] = static_cast<std::uint8_t>((sum + step * step / 2) / (step * step));
      // Stores the difference from the prediction, modulo 256: 3 where 5 was predicted becomes
      // 254. The prediction has to come from `field`, and cells after this one are still 0 at that
      // point.
      coded[at] = field[at] - baked::PredictField(&field[at], x, y, width);
    }
  }
  const auto ems = [](int pixels) { return static_cast<float>(pixels) / kRenderedEm; };
  glyph.image = piece.AddImage(width, height, baked::Coding::Field, coded);
  glyph.x = ems(slot->bitmap_left);
  // The lower edge, measured with the padding from rounding up: a top of 100 and 21 cells of 4
  // give (100 - 84) / 160 = 0.1.
  glyph.y = ems(slot->bitmap_top - height * step);
  glyph.width = ems(width * step);
  glyph.height = ems(height * step);
}

/// FreeType does not read the table in which this font keeps its kerning; stb does.
void AddKernings(Piece& piece, const unsigned char* file) {
  stbtt_fontinfo font;
  if (!stbtt_InitFont(&font, file, 0)) throw std::runtime_error("cannot read the font's tables");
  const float ems = stbtt_ScaleForMappingEmToPixels(&font, 1);
  for (int first = '!'; first <= '~'; ++first) {
    for (int second = '!'; second <= '~'; ++second) {
      const float advance = static_cast<float>(stbtt_GetCodepointKernAdvance(&font, first, second)) * ems;
      if (std::abs(advance) < 0.01f) continue;
      // The first character is in the upper 16 bits and the second in the lower, so the loops
      // produce the keys in ascending order.
      piece.index.kernings.push_back({static_cast<std::uint32_t>(first << 16 | second), advance});
    }
  }
}

}  // namespace

Piece BakeFont(const std::string& path) {
  // FreeType reads the face from these bytes without copying them, so they have to outlive the
  // library; being declared before `owner`, they are destroyed after it.
  const std::string file = ReadFile(path);
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
  FT_Library library = nullptr;
  Check(FT_Init_FreeType(&library));
  // Closing the library also closes its faces, so `face` needs no owner of its own.
  const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner(library, FT_Done_FreeType);
  // "bsdf" is the renderer that makes fields from bitmaps, the one AddField reaches by rendering a
  // bitmap first.
  Check(FT_Property_Set(library, "bsdf", "spread", &kSpread));
  FT_Face face = nullptr;
  Check(FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file.size()), 0, &face));
  Check(FT_Set_Pixel_Sizes(face, 0, kRenderedEm));

  Piece piece;
  for (const auto& [first, last] : kRanges) {
    for (char32_t code = first; code <= last; ++code) {
      // Codes beyond ASCII that the font lacks are left out; a missing ASCII one still gets an
      // entry, with the font's substitute glyph.
      if (code > '~' && FT_Get_Char_Index(face, code) == 0) continue;
      Check(FT_Load_Char(face, code, FT_LOAD_NO_HINTING));
      // FreeType gives advances in 64ths of a pixel: 5120 is 80 pixels, or 0.5 em.
      baked::Glyph glyph{code, -1, static_cast<float>(face->glyph->advance.x) / 64 / kRenderedEm};
      if (face->glyph->outline.n_points > 0) AddField(piece, glyph, face->glyph);
      piece.index.glyphs.push_back(glyph);
    }
  }
  AddKernings(piece, bytes);
  return piece;
}

}  // namespace baker
