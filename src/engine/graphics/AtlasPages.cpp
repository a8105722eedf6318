#include "engine/graphics/AtlasPages.h"

#include <algorithm>

#include "engine/graphics/AtlasFormat.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace engine {
namespace {

/// Cells are packed in units of the margin, which keeps every one aligned to it.
constexpr int kUnit = baked::kMargin;
constexpr int kSide = baked::kPageSize / kUnit;
/// Enough for a whole run, or for several screens of the menu.
constexpr int kLeastPages = 2;
/// Pages that one frame filled further than this would be emptied again almost at once.
constexpr double kFullestStart = 0.6;

}  // namespace

struct AtlasPages::Page {
  Page() { stbrp_init_target(&packer, kSide, kSide, nodes, kSide); }

  std::optional<IVec2> Take(IVec2 size) {
    stbrp_rect cell{.w = size.x / kUnit, .h = size.y / kUnit};
    if (!stbrp_pack_rects(&packer, &cell, 1)) return std::nullopt;
    return IVec2(cell.x, cell.y) * kUnit;
  }

  stbrp_context packer;
  stbrp_node nodes[kSide];
};

AtlasPages::AtlasPages(std::vector<IVec2> cellSizes) : _cellSizes(std::move(cellSizes)) { StartOver(kLeastPages); }

AtlasPages::~AtlasPages() = default;

std::span<const int> AtlasPages::Admit(std::span<const int> images) {
  if (PlaceMissing(images)) return _newcomers;
  double area = 0;
  for (const int image : images) area += _cellSizes[image].x * _cellSizes[image].y;
  int pageCount = std::max(Count(), CeilToInt(area / (kFullestStart * baked::kPageSize * baked::kPageSize)));
  do {
    StartOver(pageCount++);
  } while (!PlaceMissing(images));
  return _newcomers;
}

bool AtlasPages::PlaceMissing(std::span<const int> images) {
  _newcomers.clear();
  for (const int image : images) {
    if (!_spots[image]) _newcomers.push_back(image);
  }
  std::sort(_newcomers.begin(), _newcomers.end(), [this](int a, int b) { return _cellSizes[a].y > _cellSizes[b].y; });
  for (const int image : _newcomers) {
    for (int page = 0; page < Count() && !_spots[image]; ++page) {
      if (const auto corner = _pages[page]->Take(_cellSizes[image])) _spots[image] = Spot{page, *corner};
    }
    if (!_spots[image]) return false;
  }
  return true;
}

void AtlasPages::StartOver(int pageCount) {
  _spots.assign(_cellSizes.size(), std::nullopt);
  _newcomers.reserve(_cellSizes.size());
  _pages.resize(pageCount);
  for (auto& page : _pages) page = std::make_unique<Page>();
}

}  // namespace engine
