#pragma once

#include "progress/stages/StageEnums.h"
#include "progress/worlds/ColorPalettes.h"
#include "run/Run.h"

namespace run {

/// One member of a formation. For a stack, `Health` is its number of items.
struct EnemySpawnData {
  EnemyType Type = EnemyType::Basic;
  int Health = 0;
};

/// What the spawner needs of a formation, on the root of its template.
class IEnemiesLayout {
 public:
  virtual ~IEnemiesLayout() = default;

  /// Called once, when the instance has been placed and activated. The palette has at least one colour.
  virtual void Init(const std::vector<EnemySpawnData>& members, int stackItemHealth, const ColorPalette& palette,
                    float disableAdditionalDistance, bool disableByDuration, float maxActiveDuration) = 0;
  /// Retires the formation, and raises `Disabled` before it returns.
  virtual void StartDisable() = 0;
  virtual Signal<IEnemiesLayout&>& Disabled() = 0;

  /// From `Init` until it retires.
  virtual bool IsLayoutEnabled() const = 0;
  /// Whether it retires when `IsReachedMaxDuration`, instead of behind the hero.
  virtual bool DisableByDuration() const = 0;
  virtual bool IsReachedMaxDuration() const = 0;
  virtual float DisableAdditionalDistance() const = 0;
};

}  // namespace run
