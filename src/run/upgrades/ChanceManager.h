#pragma once

#include "run/Run.h"
#include "run/core/IChanceManager.h"

namespace run {

/// The run's named chances, each from 0 to 1.
class ChanceManager final : public Object, public IChanceManager {
 public:
  void SetChance(ChanceType type, float chance) { _chances[type] = chance; }
  bool IsChanceMet(ChanceType type) override;

 private:
  OrderedMap<ChanceType, float> _chances;
};

}  // namespace run
