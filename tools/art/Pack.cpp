/*
 * Assigns each image a page and a position, filling one page after another, and sorts the sprites
 * by name.
 */
#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "Piece.h"

namespace baker {

void Pack(baked::Index& index) {
  // Packed in units of the margin, which keeps every cell aligned to it.
  constexpr int kUnit = baked::kMargin, kSide = baked::kPageSize / kUnit;
  std::vector<stbrp_rect> waiting;
  for (const baked::Image& image : index.images) {
    // The id is the image's index, which still finds it after earlier pages have removed cells
    // from the list.
    waiting.push_back({.id = static_cast<int>(waiting.size()),
                       .w = baked::CellLength(image.width) / kUnit,
                       .h = baked::CellLength(image.height) / kUnit});
  }
  // Ends when every cell is placed, so each must fit on an empty page. Without images the page
  // count stays 0.
  for (index.pages = 0; !waiting.empty(); ++index.pages) {
    stbrp_context page;
    stbrp_node nodes[kSide];
    stbrp_init_target(&page, kSide, kSide, nodes, kSide);
    stbrp_pack_rects(&page, waiting.data(), static_cast<int>(waiting.size()));
    for (const stbrp_rect& cell : waiting) {
      baked::Image& image = index.images[cell.id];
      // Cells that did not fit get values here too, which the next page overwrites.
      image.page = static_cast<std::uint16_t>(index.pages);
      image.x = static_cast<std::uint16_t>(cell.x * kUnit);
      image.y = static_cast<std::uint16_t>(cell.y * kUnit);
    }
    std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
  }
  std::sort(index.sprites.begin(), index.sprites.end(),
            [](const baked::Sprite& a, const baked::Sprite& b) { return std::string_view(a.name) < b.name; });
}

}  // namespace baker
