#include "run/stage/FormationPalettes.h"

#include "foundation/helpers/BetterRandom.h"

namespace run {
namespace {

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

}  // namespace

FormationPalettes::FormationPalettes(const std::vector<ColorPalette>& palettes, const PaletteSelection& stage,
                                     const SectionLayoutSO& section) {
  if (palettes.empty()) return;
  _palette = palettes[DeterminePaletteIndex(Count(palettes), stage, section)];
  if (!_palette.Colors.empty()) return;
  Log::Error("Selected palette has no colors.");
  _palette.Colors = {kWhite};
}

ColorPalette FormationPalettes::ForLayout(const LayoutSpawnSettings& entry) const {
  ColorPalette chosen = _palette;
  if (entry.UseMultipleColors && entry.ColorsAmount > 0) {
    BetterRandom::ShuffleArray(chosen.Colors);
    chosen.Colors.resize(std::min(entry.ColorsAmount, Count(chosen.Colors)));
  } else {
    chosen.Colors = {BetterRandom::RandomElement(_palette.Colors)};
  }
  if (chosen.BossColor == kClear) chosen.BossColor = chosen.Colors.front();
  return chosen;
}

}  // namespace run
