#pragma once

#include "engine/graphics/Sprite.h"
#include "progress/Progress.h"

namespace progress {

/// The icons of rewards that are not currencies.
class IconsData final : public DataAsset {
 public:
  const Sprite* Exp = nullptr;
  /// For a prize that has no icon of its own nor of its kind, so that its cell is never empty.
  const Sprite* Other = nullptr;

  REFLECT(IconsData, DataAsset, Exp, Other)
};

}  // namespace progress
