#pragma once

#include "run/core/Player.h"
#include "run/enemies/formations/EnemiesLayout.h"

namespace run {

class DamageableInteractableGate;

/// A row of stat gates, one in the place of each member, of which the hero can take one. No two offer the same stat of
/// the same weapon, and none is for a super weapon.
class DamageableGateLayout final : public EnemiesLayout {
 public:
  Event<> OnGateInteracted;

 private:
  void SpawnChilds(const std::vector<EnemySpawnData>& members, int, const std::vector<Color>&) override;
  void OnGateInteraction();

  Template<GameObject> _prefabGateAmount;
  Template<GameObject> _prefabGateFirerate;
  Template<GameObject> _prefabGateDamage;
  Lazy<IPlayerWeaponsManager> _playerWeapons;

  std::vector<Ref<DamageableInteractableGate>> _gates;

  REFLECT(DamageableGateLayout, EnemiesLayout, OnGateInteracted, _prefabGateAmount, _prefabGateFirerate,
          _prefabGateDamage, _playerWeapons)
};

}  // namespace run
