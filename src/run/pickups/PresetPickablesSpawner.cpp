/*
 * Fills a section with pickables at fixed places. When a section starts, its layout is read, the
 * places are chosen, and each gets a kind drawn from its own options or from the defaults. The
 * pool supplies the objects, and SpawnedPickables remembers them until the section ends or a boss
 * appears, which starts their delayed removal.
 */
#include "foundation/helpers/BetterRandom.h"
#include "progress/stages/SectionLayoutSO.h"
#include "run/core/GameEvents.h"
#include "run/core/RunState.h"
#include "run/pickups/SpawnedPickables.h"

namespace run {
namespace {

using Places = std::vector<const PickableSpawnSettings*>;

/// Every forced place, then as many of the others as the section's amount leaves room for.
Places ChoosePlaces(const SectionLayoutSO& section) {
  // Both lists point into the section's settings and copy nothing, so they must not outlive them.
  // The caller uses them up within one call.
  Places chosen;
  Places optional;
  for (const PickableSpawnSettings& place : section.PickablesSpawnSettings()) {
    (place.ForceSpawn ? chosen : optional).push_back(&place);
  }
  // The lower bound keeps forced places when they exceed the amount. With 2 forced and 4 optional
  // places, a draw of 5 leaves room for 3, a draw of 1 for none, and a draw of 9 for all 4.
  const int room = Clamp(section.PickablesAmountToSpawn().GetRandomValue() - Count(chosen), 0, Count(optional));
  for (const PickableSpawnSettings* place : BetterRandom::RandomElements(optional, room, false))
    chosen.push_back(place);
  return chosen;
}

/// Puts pickables at the places that a section lists, all at its start.
class PresetPickablesSpawner final : public Component {
  void OnStart() override {
    // Filled once, before any section can ask for a default kind. None is left out, as it stands
    // for no pickable.
    if (_defaultPickableTypes.empty()) {
      for (const auto& kind : Enumerators<PickableType>()) {
        if (kind.value != PickableType::None) _defaultPickableTypes.push_back(kind.value);
      }
    }
    _eventManager->RegisterListener(GameEventType::SectionStarted, this, &PresetPickablesSpawner::OnSectionStarted);
    _eventManager->RegisterListener(GameEventType::SectionEnded, this, &PresetPickablesSpawner::Clear);
    _eventManager->RegisterListener(GameEventType::BossSpawned, this, &PresetPickablesSpawner::Clear);
  }

  void OnSectionStarted() {
    const SectionLayoutSO& section = _sectionManager->GetCurrentSectionData();
    // RandomPickablesSpawner makes the opposite test, so a section is served by one of the two and
    // not by both.
    if (!section.ToSpawnPickables() || section.SpawnPickablesRandomly()) return;
    if (section.PickablesSpawnSettings().empty()) return;
    for (const PickableSpawnSettings* place : ChoosePlaces(section)) {
      // A place that has the flag set but lists no options falls back to the defaults, so the draw
      // does not run on its empty list.
      const bool hasOptions = place->SetTypeOptions && !place->PickableOptions.empty();
      const PickableType type =
          BetterRandom::RandomElement(hasOptions ? place->PickableOptions : _defaultPickableTypes);
      _spawnedPickables.Spawn(*_pickablePool, type, place->Position + _spawnPosition, _lanesManager->LaneNormal());
    }
  }

  // If the section ends after a boss has already cleared it, the list is empty and the second call
  // does nothing.
  void Clear() { _spawnedPickables.ClearAfter(this, _despawnDelay); }

  /// Added to every place.
  Vec3 _spawnPosition{0};
  float _despawnDelay = 10;
  /// For places without options of their own; every kind when it is empty.
  std::vector<PickableType> _defaultPickableTypes;
  Injected<IGameEventManager> _eventManager;
  Injected<ISectionManager> _sectionManager;
  Injected<IPickablePool> _pickablePool;
  Injected<ILanesManager> _lanesManager;

  SpawnedPickables _spawnedPickables;

  REFLECT(PresetPickablesSpawner, Component, _spawnPosition, _despawnDelay, _defaultPickableTypes, _eventManager,
          _sectionManager, _pickablePool, _lanesManager)
};

}  // namespace

REGISTER(PresetPickablesSpawner)

}  // namespace run
