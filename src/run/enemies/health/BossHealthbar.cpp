/*
 * Ties a slider to the boss found on enable, setting its range first and then its value after each
 * reported hit.
 */
#include "run/enemies/health/BossHealthbar.h"

#include "engine/ui/Slider.h"

namespace run {

REGISTER(BossHealthbar)

void BossHealthbar::OnEnable() {
  _boss = _bossContainer->Boss().Value();
  if (!_boss) return;
  _slider->SetMaxValue(static_cast<float>(_boss->MaxHealth()));
  // Sets the starting value, as no hit has been reported yet.
  OnTakenDamage();
  _boss->DamageTaken().Subscribe(this, &BossHealthbar::OnTakenDamage);
}

void BossHealthbar::OnDisable() {
  if (_boss) _boss->DamageTaken().Unsubscribe(this);
}

void BossHealthbar::OnTakenDamage() { _slider->SetValue(static_cast<float>(_boss->CurrentHealth())); }

}  // namespace run
