/*
 * Registers the palette assets and looks up a palette list by its type.
 */
#include "progress/worlds/ColorPalettes.h"

namespace progress {

REGISTER(ColorPaletteList)
REGISTER(ColorPalettesByType)

const ColorPaletteList* ColorPalettesByType::GetColorPaletteList(ColorPaletteType type) const {
  const auto* list = _palettesByType.Find(type);
  // A type mapped to a null list counts as missing.
  if (list && *list) return *list;
  Log::Error("Palette type '{}' not found.", EnumName(type));
  return nullptr;
}

}  // namespace progress
