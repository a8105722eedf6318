#pragma once

#include "run/core/GameClockListener.h"
#include "run/stage/AutoBalancer.h"
#include "run/stage/FormationPalettes.h"
#include "run/stage/SpawnQueue.h"

namespace run {

class IGameEventManager;
class ILanesManager;
class ISectionManager;

/// Puts each section's formations on the lanes and retires them behind the hero. It never leaves the road empty while
/// formations are waiting, and reports when the last has spawned and when the last is gone.
class EnemiesLayoutSpawner final : public GameClockListener {
 public:
  /// For testers: a gate somewhere ahead.
  void SpawnGateLayout();
  void ClearAllLayouts();
  /// Chooses the palette anew for the rest of the section.
  void ResetColorIndex();
  /// A stack value by the chances; what they leave over falls to the first. An empty list is an error and gives -1.
  static int GetRandomChild(const std::vector<LayoutChildSpawnSettings>& childSettings);

 private:
  struct ActiveLayout {
    Ref<GameObject> object;
    Ref<IEnemiesLayout> layout;
    /// Those of earlier sections only roll on until they retire.
    bool isOfThisSection = true;
    /// The section time at which it leaves its moving lane.
    std::optional<float> staticTime{};
  };

  bool ToRegisterListenerOnStart() const override { return false; }
  void OnStart() override;
  void OnGameTimeUpdated(float currentTime) override;

  void OnStageStarted();
  void LoadCurrentSection();
  void OnSectionEnded();
  void OnSectionTimerEnded();
  void OnPostBossMinigameStarted();
  void OnActiveLayoutDisabled(IEnemiesLayout& layout);

  void InitSection(const SectionLayoutSO& section);
  void InitTreadmills(const SectionLayoutSO& section);
  void InitLayouts(const SectionLayoutSO& section);

  float GetCurrentSectionTime() const;
  void TrySpawnLayouts();
  void HandleStaticTimers();
  void DisableAllEndedLayouts();
  void DisableAndClearAllLayouts();
  /// Those of this section only.
  void ClearActiveLayouts();
  bool IsRoadEmpty() const;
  void TryRaiseAllLayoutsDisabled();

  void InstantlySpawnNextLayout();
  void SpawnLayout(const LayoutSpawnSettings& entry);
  void TryAddStaticTimer(ActiveLayout& active, const LayoutSpawnSettings& entry) const;
  GameObject& GetLayoutParent(EnemyMovementType movementType) const;
  FormationMembers GenerateChildArray(const LayoutSpawnSettings& entry) const;
  int GetBossHealth(float healthPercent) const;

  Vec3 _spawnPosition{0};
  float _distanceToDisableLayout = 15;
  Ref<AutoBalancer> _autoBalancer;
  Template<GameObject> _prefabGateLayout;
  Vec2 _gateSpawnZMinMax{0};
  Vec2 _gateSpawnXMinMax{0};
  Injected<ISettingsManager> _settingsManager;
  Injected<ISectionManager> _sectionManager;
  Injected<IGameEventManager> _eventManager;
  Injected<ILanesManager> _lanesManager;

  const LevelLayoutSO* _levelLayout = nullptr;
  std::vector<ColorPalette> _stagePalettes;
  FormationPalettes _palettes;
  SpawnQueue _queue;
  /// In the order of spawning. Retiring a formation changes the list, so walks that retire go over a copy.
  std::vector<ActiveLayout> _activeLayouts;
  float _sectionStartTime = 0;
  bool _areAllLayoutsDisabled = false;
  bool _isStackRushEnd = false;

  REFLECT(EnemiesLayoutSpawner, GameClockListener, _spawnPosition, _distanceToDisableLayout, _autoBalancer,
          _prefabGateLayout, _gateSpawnZMinMax, _gateSpawnXMinMax, _settingsManager, _sectionManager, _eventManager,
          _lanesManager, SpawnGateLayout)
};

}  // namespace run
