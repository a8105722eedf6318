/*
 * Starts a life with the plain value passed to Init, or with the preset one on enable, and
 * announces the death through DiedEvent.
 */
#include "run/enemies/health/EnemyNonStackHealth.h"

#include "engine/graphics/WorldText.h"

namespace run {

REGISTER(EnemyNonStackHealth)

void EnemyNonStackHealth::Init(int value, int, GameObject* parent, Color) {
  Owner().SetParent(parent);
  InitHealth(value);
}

void EnemyNonStackHealth::OnEnable() {
  if (_autoInitOnEnable) InitHealth(_initialHealth);
}

void EnemyNonStackHealth::OnDeath() {
  EnemyBaseHealth::OnDeath();
  DiedEvent()(*this);
}

}  // namespace run
