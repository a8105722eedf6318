#pragma once

#include "engine/graphics/Sprite.h"
#include "progress/Progress.h"

namespace progress {

/// The icons of rewards that are not currencies.
class IconsData final : public DataAsset {
 public:
  const Sprite* Exp = nullptr;

  REFLECT(IconsData, DataAsset, Exp)
};

}  // namespace progress
