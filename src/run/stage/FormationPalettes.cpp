/*
 * Picks one palette for a section, then draws each formation's colours from it. The constructor
 * settles the palette by asking the section, then the stage, then chance. GetColorPaletteForLayout
 * later copies colours out of that palette, which itself stays unchanged.
 */
#include "run/stage/FormationPalettes.h"

#include "foundation/helpers/BetterRandom.h"

namespace run {
namespace {

// An index out of range only logs a warning and falls through to the next choice: with 4 palettes,
// a section override of 4 leaves it to the stage. The count must be above 0, which the constructor
// ensures.
int DeterminePaletteIndex(int count, const PaletteSelection& stage, const SectionLayoutSO& section) {
  const auto isListed = [count](int index) { return index >= 0 && index < count; };
  if (section.OverrideColors()) {
    if (isListed(section.OverrideColorIndex())) return section.OverrideColorIndex();
    Log::Warning("Override color index in section data is out of range.");
  }
  if (stage.ToOverrideIndex) {
    if (isListed(stage.SelectedIndex)) return stage.SelectedIndex;
    Log::Warning("Selected index in level layout is out of range.");
  }
  return BetterRandom::Range(0, count);
}

std::vector<Color> GetRandomColorsFromPalette(const ColorPalette& palette, int amount) {
  // Shuffles a copy and then cuts it, so no entry is drawn twice; asking for 5 of 3 colours gives
  // 3.
  std::vector<Color> colors = palette.Colors;
  BetterRandom::ShuffleArray(colors);
  colors.resize(std::min(amount, Count(colors)));
  return colors;
}

std::vector<Color> ExtractColorsFromPalette(const ColorPalette& palette, const LayoutSpawnSettings& entry) {
  if (entry.UseMultipleColors && entry.ColorsAmount > 0) return GetRandomColorsFromPalette(palette, entry.ColorsAmount);
  return {BetterRandom::RandomElement(palette.Colors)};
}

}  // namespace

FormationPalettes::FormationPalettes(const std::vector<ColorPalette>& palettes, const PaletteSelection& stage,
                                     const SectionLayoutSO& section) {
  if (palettes.empty()) return;
  const ColorPalette& palette = palettes[DeterminePaletteIndex(Count(palettes), stage, section)];
  if (!palette.Colors.empty()) {
    _palette = &palette;
    return;
  }
  Log::Error("Selected palette has no colors.");
  _palette = &kWhitePalette;
}

ColorPalette FormationPalettes::GetColorPaletteForLayout(const LayoutSpawnSettings& entry) const {
  ColorPalette chosen{ExtractColorsFromPalette(*_palette, entry), _palette->BossColor};
  // A clear boss colour counts as none chosen, so the boss takes the formation's first colour.
  if (chosen.BossColor == kClear) chosen.BossColor = chosen.Colors.front();
  return chosen;
}

}  // namespace run
