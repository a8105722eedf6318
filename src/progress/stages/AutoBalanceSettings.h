#pragma once

#include "progress/Progress.h"
#include "progress/stages/StageEnums.h"

namespace progress {

/// How enemy health follows the hero's damage.
class AutoBalanceSettings final : public DataAsset {
 public:
  int MaxHexesPerEnemy() const { return _maxHexesPerEnemy; }
  /// The seconds of the hero's whole fire that one member of a formation withstands.
  float DesiredFightDuration() const { return _desiredLayoutFightDuration; }
  float RandomHealthVariation() const { return _healthMaxDeviation; }
  float MinDps() const { return _minDps; }
  float Multiplier(LayoutDifficulty difficulty) const;

 private:
  int _maxHexesPerEnemy = 10;
  float _desiredLayoutFightDuration = 10;
  float _healthMaxDeviation = 0.1f;
  float _minDps = 1;
  float _veryEasyMultiplier = 0.5f;
  float _easyMultiplier = 0.75f;
  float _normalMultiplier = 1;
  float _hardMultiplier = 1.25f;
  float _veryHardMultiplier = 1.5f;

  REFLECT(AutoBalanceSettings, DataAsset, _maxHexesPerEnemy, _desiredLayoutFightDuration, _healthMaxDeviation, _minDps,
          _veryEasyMultiplier, _easyMultiplier, _normalMultiplier, _hardMultiplier, _veryHardMultiplier)
};

}  // namespace progress
