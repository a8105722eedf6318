#include "progress/stages/LevelLayoutSO.h"

#include "engine/core/Random.h"

namespace progress {

REGISTER(LevelLayoutSO)
REGISTER(LevelListSO)

const LevelLayoutSO* LevelListSO::GetLevelLayout(int index) const {
  if (index < 0 || _levelLayouts.empty()) {
    Log::Error("Level index {} is out of range", index);
    return nullptr;
  }
  if (index < Count(_levelLayouts)) return _levelLayouts[index];
  // A generator of its own: reseeding the shared one would make every later draw of the run repeat.
  return _levelLayouts[Random(index).Range(0, Count(_levelLayouts))];
}

}  // namespace progress
