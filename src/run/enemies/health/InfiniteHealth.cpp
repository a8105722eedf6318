/*
 * Counts damage down from a maximum and starts over each time it runs out. The maximum comes from
 * the hero's damage on enable, unless SetMaxHealth has already fixed it.
 */
#include "run/enemies/health/InfiniteHealth.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "run/enemies/TargetId.h"

namespace run {

REGISTER(InfiniteHealth)
REGISTER(BossPostColliderHealth)

void InfiniteHealth::OnEnable() {
  _id = NewTargetId();
  if (_modified) return;
  _currentHealth = _maxHealth = CeilToInt(_dpsManager->GetDps() * _desiredTimeToFill);
  UpdateSlider();
}

void InfiniteHealth::TakeDamage(int damage) {
  _currentHealth -= HitDamage(damage);
  Increased();
  if (_currentHealth <= 0) {
    // The bar is full again before Filled is raised, so listeners see the new round.
    ResetHealth();
    Filled();
  }
  UpdateSlider();
}

void InfiniteHealth::SetMaxHealth(int maxHealth) {
  _modified = _isDamageable = true;
  _currentHealth = _maxHealth = maxHealth;
  UpdateSlider();
}

void InfiniteHealth::UpdateSlider() {
  if (!_sliderHealth) return;
  // The range runs backwards, so the fill grows with damage: 30 left of 100 shows 0.7.
  _sliderHealth->SetFill(InverseLerp(static_cast<float>(_maxHealth), 0, static_cast<float>(_currentHealth)));
}

void BossPostColliderHealth::OnCreate() { Owner().HomeScene()->Services().Bind<IBossPostCollider>(*this); }

void BossPostColliderHealth::TakeDamage(int damage) {
  InfiniteHealth::TakeDamage(damage);
  _damageTaken(HitDamage(damage));
}

}  // namespace run
