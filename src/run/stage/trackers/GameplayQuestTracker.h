#pragma once

#include "run/core/GameEvents.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"

namespace run {

/// Counts what happens in a run, won or lost, into the values that quests read.
class GameplayQuestTracker final : public Object {
 public:
  GameplayQuestTracker(IGameEventManager& eventManager, IKillCounter& killCounter, IPlayerSpawner& playerSpawner,
                       Container& container);

 private:
  void OnPlayerSpawned();
  void OnWeaponAdded(Weapon& weapon);
  void OnGameEnd();

  IKillCounter& _killCounter;
  Lazy<IPlayerWeaponsManager> _playerWeapons;
  bool _isPlayerGotHit = false;
};

}  // namespace run
