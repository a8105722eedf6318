#pragma once

#include "run/core/GameEvents.h"
#include "run/core/Player.h"

namespace run {

/// A part of the heads-up display that follows the hero, whichever of the two starts first.
class HeroWidget : public Component {
 protected:
  void OnStart() override {
    if (_playerSpawner->IsPlayerSpawned()) return OnPlayerSpawned();
    _eventManager->RegisterListener(GameEventType::PlayerSpawned, this, &HeroWidget::OnPlayerSpawned);
  }

  virtual void OnPlayerSpawned() = 0;

 private:
  Injected<IGameEventManager> _eventManager;
  Injected<IPlayerSpawner> _playerSpawner;

  REFLECT(HeroWidget, Component, _eventManager, _playerSpawner)
};

}  // namespace run
