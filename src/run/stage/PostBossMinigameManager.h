#pragma once

#include "run/core/RunState.h"

namespace run {

class BossContainer;
class IGameEventManager;

/// The bonus phase between the last boss's death and the win. It happens once.
class PostBossMinigameManager final : public Component, public IPostBossMinigameManager {
 public:
  bool IsActive() const override { return _isActive; }

 private:
  void OnStart() override;
  void OnBossKilled();
  void StartPhase();
  void PlacePostCollider();
  void SpawnLayout();
  void EndPhase();

  float _delayStart = 2;
  /// These two count from the start of the phase.
  float _delaySpawnLayout = 2;
  float _duration = 7;
  Template<GameObject> _prefabBossPostCollider;
  Vec3 _bossPostColliderOffset{0};
  /// One is drawn, and appears where its template puts it.
  std::vector<Template<GameObject>> _prefabsLayouts;
  Injected<BossContainer> _bossContainer;
  Injected<IGameEventManager> _eventManager;
  Injected<ISectionManager> _sectionManager;

  bool _isActive = false;

  REFLECT(PostBossMinigameManager, Component, _delayStart, _delaySpawnLayout, _duration, _prefabBossPostCollider,
          _bossPostColliderOffset, _prefabsLayouts, _bossContainer, _eventManager, _sectionManager)
};

}  // namespace run
