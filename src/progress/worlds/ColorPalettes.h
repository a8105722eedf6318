#pragma once

#include "progress/Progress.h"

namespace progress {

enum class ColorPaletteType { Legacy, Pastel, Water, Forest, Desert, Fantasy, Arcade, Zombie, Spaceship };
REFLECT_ENUM(ColorPaletteType, Legacy, Pastel, Water, Forest, Desert, Fantasy, Arcade, Zombie, Spaceship)

/// The colours of the formations of one section.
struct ColorPalette {
  std::vector<Color> Colors;
  /// Left clear, the boss takes the colour of its formation.
  Color BossColor = kClear;

  REFLECT_RECORD(ColorPalette, Colors, BossColor)
};

class ColorPaletteList final : public DataAsset {
 public:
  const std::vector<ColorPalette>& Palettes() const { return _palettes; }

 private:
  std::vector<ColorPalette> _palettes;

  REFLECT(ColorPaletteList, DataAsset, _palettes)
};

class ColorPalettesByType final : public DataAsset {
 public:
  /// Logs an error and gives null for a type that is not listed.
  const ColorPaletteList* GetColorPaletteList(ColorPaletteType type) const;

 private:
  OrderedMap<ColorPaletteType, const ColorPaletteList*> _palettesByType;

  REFLECT(ColorPalettesByType, DataAsset, _palettesByType)
};

}  // namespace progress
