#pragma once

#include "progress/stages/LevelLayoutSO.h"
#include "run/Run.h"

namespace run {

/// Chooses the colours of the formations of one section, all from one palette.
class FormationPalettes {
 public:
  /// Without a palette to choose, everything is white.
  FormationPalettes() = default;
  /// The section's own choice holds over the stage's; where neither chooses, a palette is drawn. The palettes must
  /// outlive this.
  FormationPalettes(const std::vector<ColorPalette>& palettes, const PaletteSelection& stage,
                    const SectionLayoutSO& section);

  /// At least one colour, and one for a boss.
  ColorPalette GetColorPaletteForLayout(const LayoutSpawnSettings& entry) const;

 private:
  /// Pointed at rather than copied, since a section starts in the middle of play.
  const ColorPalette* _palette = &kWhitePalette;

  static inline const ColorPalette kWhitePalette{{kWhite}};
};

}  // namespace run
