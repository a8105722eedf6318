#pragma once

#include "run/core/Damage.h"

namespace engine {
class Slider;
}

namespace run {

/// Shows the health of whichever boss is the current one when the bar is enabled.
class BossHealthbar final : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void OnTakenDamage();

  Ref<Slider> _slider;
  Injected<BossContainer> _bossContainer;

  Ref<IEnemyBoss> _boss;

  REFLECT(BossHealthbar, Component, _slider, _bossContainer)
};

}  // namespace run
