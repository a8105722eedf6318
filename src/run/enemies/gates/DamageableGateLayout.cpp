/*
 * Fills a row with stat gates drawn at random and closes the whole row once one is used. Spawning
 * keeps a pool of weapons with the gate templates still open to each, and every draw removes its
 * pairing from the pool. The gates are remembered so that the first interaction can disable them
 * all before the row's own event is raised.
 */
#include "run/enemies/gates/DamageableGateLayout.h"

#include "engine/core/Random.h"
#include "run/core/Weapon.h"
#include "run/enemies/gates/DamageableInteractableGate.h"

namespace run {
namespace {

/// A weapon, and the templates of the gates that it has not had in this row.
struct Candidate {
  const WeaponDataSO* weapon;
  std::vector<GameObject*> gates;
};

template <class T>
auto DrawFrom(std::vector<T>& list) {
  return list.begin() + Random::Shared().Range(0, static_cast<int>(list.size()));
}

}  // namespace

REGISTER(DamageableGateLayout)

void DamageableGateLayout::SpawnChilds(const std::vector<EnemySpawnData>& members, int, const std::vector<Color>&) {
  std::vector<Candidate> candidates;
  for (const Weapon* weapon : _playerWeapons->GetAllWeapons()) {
    if (weapon->Data().IsSuperWeapon()) continue;
    candidates.push_back({&weapon->Data(), {&*_prefabGateAmount, &*_prefabGateFirerate, &*_prefabGateDamage}});
  }
  for (const EnemySpawnData& member : members) {
    // Two ordinary weapons make six pairings, so a seventh member would get no gate.
    if (candidates.empty()) return;
    const auto candidate = DrawFrom(candidates);
    const auto kind = DrawFrom(candidate->gates);
    const Ref gate = Instantiate(**kind, &GetEnemyParent()).GetInChildren<DamageableInteractableGate>();
    gate->Init(*candidate->weapon, member);
    gate->Interacted.Subscribe(this, &DamageableGateLayout::OnGateInteraction);
    _gates.push_back(gate);
    candidate->gates.erase(kind);
    // Dropping a weapon with no templates left keeps the next draw from picking out of an empty
    // list. It comes last because both iterators are in use until here.
    if (candidate->gates.empty()) candidates.erase(candidate);
  }
}

void DamageableGateLayout::OnGateInteraction() {
  for (DamageableInteractableGate* gate : _gates) {
    if (gate) gate->DisableInteraction();
  }
  OnGateInteracted();
}

}  // namespace run
