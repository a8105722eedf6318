#pragma once

#include <array>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Assets.h"

namespace engine {

/// The numbers of a material that may change while it is shown. Scroll speeds are tiles a second of scaled time.
enum class MaterialParameter {
  /// The share of the height that is shown, from the bottom. 1 unless set; the others are 0.
  ClipUvUp,
  /// How far the pixels are taken towards white.
  Flash,
  /// These two move a tiled sprite.
  TextureScrollXSpeed,
  TextureScrollYSpeed,
  OverlayTextureScrollXSpeed,
  OverlayTextureScrollYSpeed,
};
REFLECT_ENUM(MaterialParameter, ClipUvUp, Flash, TextureScrollXSpeed, TextureScrollYSpeed, OverlayTextureScrollXSpeed,
             OverlayTextureScrollYSpeed)

/// How a sprite is shaded: a gradient over its height and a scrolling pattern on top. Materials cost no draw calls.
class Material final : public DataAsset {
 public:
  Color top;
  Color bottom;
  bool isAdditive = false;
  /// Tiled over the sprite's whole rectangle.
  const Sprite* overlay = nullptr;
  Color overlayColor;
  float overlayScale = 1;
  OrderedMap<MaterialParameter, float> parameters;

  REFLECT(Material, DataAsset, top, bottom, isAdditive, overlay, overlayColor, overlayScale, parameters)
};

/// The parameters that one renderer sets for itself, over those of its material (which may be null).
class MaterialOverrides {
 public:
  float Get(const Material* material, MaterialParameter parameter) const;
  /// A pattern whose speed changes goes on from where it is.
  void Set(const Material* material, MaterialParameter parameter, float value);
  /// How far a scroll speed has carried its pattern by now, within one tile.
  float Travel(const Material* material, MaterialParameter speed) const;

 private:
  struct Override {
    std::optional<float> value;
    /// The travel that this value would have had to start from at time 0.
    float phase = 0;
  };

  std::array<Override, static_cast<int>(MaterialParameter::OverlayTextureScrollYSpeed) + 1> _overrides;
};

}  // namespace engine
