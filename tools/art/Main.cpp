/*
 * Command line of the art baker: bakes one sprite or font into a piece file, or joins pieces into
 * an index and a pixel file. It returns 0 on success, 1 when baking fails and 2 for a wrong call.
 */
#include <algorithm>
#include <cstdio>

#include "Piece.h"

namespace {

constexpr const char* kUsage =
    "usage: art_baker sprite PIECE NAME SVG PNG\n"
    "       art_baker font PIECE FONT\n"
    "       art_baker pack INDEX PIXELS PIECE...\n";

}  // namespace

int main(int count, char** words) {
  using namespace baker;
  const std::string_view command = count > 1 ? words[1] : "";
  try {
    if (command == "sprite" && count == 6) {
      // The piece is baked in full before Save is called, so a failed bake writes nothing.
      BakeSprite(words[3], words[4], words[5]).Save(words[2]);
    } else if (command == "font" && count == 4) {
      BakeFont(words[3]).Save(words[2]);
    } else if (command == "pack" && count > 4) {
      Piece atlas;
      for (int i = 4; i < count; ++i) atlas.Append(Piece::Load(words[i]));
      std::sort(atlas.index.sprites.begin(), atlas.index.sprites.end(),
                [](const baked::Sprite& a, const baked::Sprite& b) { return std::string_view(a.name) < b.name; });
      WriteFile(words[2], atlas.IndexBytes());
      WriteFile(words[3], atlas.pixels);
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  } catch (const std::exception& failure) {
    // words[3] exists here, because each command that can throw requires at least four words.
    std::fprintf(stderr, "%s: %s\n", words[3], failure.what());
    return 1;
  }
}
