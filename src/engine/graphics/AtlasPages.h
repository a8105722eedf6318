#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Decides where on the texture's pages the images lie. Only what has been shown takes room: when the pages are full
/// they are emptied and begin again with the present frame, and one is added only for a frame that needs it.
class AtlasPages {
 public:
  /// The corner of an image's cell.
  struct Spot {
    int page = 0;
    IVec2 corner{0};
  };

  /// The size of each image's cell: a multiple of the margin, and no larger than a page.
  explicit AtlasPages(std::vector<IVec2> cellSizes);
  ~AtlasPages();

  /// Makes room for all of these at once, and returns those whose pixels must now be put in their spots. When the
  /// count of pages has changed, that is all of them.
  std::span<const int> Admit(std::span<const int> images);
  /// For an image of the last `Admit`.
  Spot SpotOf(int image) const { return *_spots[image]; }
  int Count() const { return static_cast<int>(_pages.size()); }

 private:
  struct Page;

  /// Whether there was room for all.
  bool PlaceMissing(std::span<const int> images);
  void StartOver(int pageCount);

  std::vector<IVec2> _cellSizes;
  std::vector<std::optional<Spot>> _spots;
  std::vector<std::unique_ptr<Page>> _pages;
  std::vector<int> _newcomers;
};

}  // namespace engine
