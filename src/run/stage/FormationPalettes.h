#pragma once

#include "progress/stages/LevelLayoutSO.h"
#include "run/Run.h"

namespace run {

/// Chooses the colours of the formations of one section, all from one palette.
class FormationPalettes {
 public:
  /// Without a palette to choose, everything is white.
  FormationPalettes() = default;
  /// The section's own choice holds over the stage's; where neither chooses, a palette is drawn.
  FormationPalettes(const std::vector<ColorPalette>& palettes, const PaletteSelection& stage,
                    const SectionLayoutSO& section);

  /// At least one colour, and one for a boss.
  ColorPalette GetColorPaletteForLayout(const LayoutSpawnSettings& entry) const;

 private:
  ColorPalette _palette{{kWhite}};
};

}  // namespace run
