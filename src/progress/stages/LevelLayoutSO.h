#pragma once

#include "progress/stages/SectionLayoutSO.h"
#include "progress/worlds/ColorPalettes.h"

namespace progress {

/// Which palettes colour a stage. Without an index, each section draws one of the list.
struct PaletteSelection {
  ColorPaletteType PaletteType = ColorPaletteType::Legacy;
  bool ToOverrideIndex = false;
  int SelectedIndex = 0;

  REFLECT_RECORD(PaletteSelection, PaletteType, ToOverrideIndex, SelectedIndex)
};

/// A stage: its sections in the order of play. The last one holds the boss.
class LevelLayoutSO final : public DataAsset {
 public:
  const progress::PaletteSelection& PaletteSelection() const { return _paletteSelection; }
  float MultiplierTreadmillNormal() const { return _multiplierTreadmillNormal; }
  float MultiplierTreadmillFast() const { return _multiplierTreadmillFast; }
  const std::vector<const SectionLayoutSO*>& SectionLayouts() const { return _sectionLayouts; }

 private:
  progress::PaletteSelection _paletteSelection;
  float _multiplierTreadmillNormal = 1;
  float _multiplierTreadmillFast = 1;
  std::vector<const SectionLayoutSO*> _sectionLayouts;

  REFLECT(LevelLayoutSO, DataAsset, _paletteSelection, _multiplierTreadmillNormal, _multiplierTreadmillFast,
          _sectionLayouts)
};

/// The authored stages, in order.
class LevelListSO final : public DataAsset {
 public:
  const std::vector<const LevelLayoutSO*>& LevelLayouts() const { return _levelLayouts; }
  /// A stage past the list replays an authored one, always the same. A negative index logs an error and gives null.
  const LevelLayoutSO* GetLevelLayout(int index) const;

 private:
  std::vector<const LevelLayoutSO*> _levelLayouts;

  REFLECT(LevelListSO, DataAsset, _levelLayouts)
};

}  // namespace progress
