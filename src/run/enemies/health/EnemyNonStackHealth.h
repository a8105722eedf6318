#pragma once

#include "run/enemies/health/EnemyBaseHealth.h"

namespace run {

/// An enemy with a plain number for its health. It gives no experience and is not among the enemies counted.
class EnemyNonStackHealth : public PoolableEnemyHealth {
 public:
  /// `value` is the health.
  void Init(int value, int stackItemHealth, GameObject* parent, Color color) override;
  void ForceKill() override { Disable(); }

 protected:
  void OnEnable() override;
  void OnDeath() override;

 private:
  bool _autoInitOnEnable = false;

  REFLECT(EnemyNonStackHealth, EnemyBaseHealth, _autoInitOnEnable)
};

}  // namespace run
