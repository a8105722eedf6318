#pragma once

#include "run/core/GameEvents.h"
#include "run/core/Player.h"

namespace run {

/// Puts the selected hero in the place of a placeholder, binds its services and announces it. The hero's own components
/// start after the announcement.
class PlayerSpawner final : public Component, public IPlayerSpawner {
 public:
  bool IsPlayerSpawned() const override { return _isPlayerSpawned; }

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<GameObject> _scenePlayer;
  Injected<Container> _diContainer;
  Injected<IGameEventManager> _eventManager;

  Vec3 _startPosition{0};
  bool _isPlayerSpawned = false;

  REFLECT(PlayerSpawner, Component, _scenePlayer, _diContainer, _eventManager)
};

}  // namespace run
