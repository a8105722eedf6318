/*
 * Feeds quest progress from the events of a run. Kills, boss kills and frenzies are added as they
 * happen, while results that need the whole stage are settled at its end from the kill share and a
 * hit flag. Super weapon use is counted from the weapon's own attack event.
 */
#include "run/stage/trackers/GameplayQuestTracker.h"

#include "progress/gamedata/GameData.h"
#include "run/core/Weapon.h"

namespace run {

GameplayQuestTracker::GameplayQuestTracker(IGameEventManager& eventManager, IKillCounter& killCounter,
                                           IPlayerSpawner& playerSpawner, Container& container)
    : _killCounter(killCounter), _playerWeapons(container) {
  for (GameEventType counted : {GameEventType::EnemyKilled, GameEventType::BossKilled, GameEventType::FrenzyStart}) {
    // The event's name is the quest key, so renaming one of these values changes where its
    // progress goes.
    eventManager.RegisterListener(counted, this,
                                  [key = std::string(EnumName(counted))] { GameData::AddQuestValue(key, 1); });
  }
  eventManager.RegisterListener(GameEventType::PlayerTakenDamage, this, [this] { _isPlayerGotHit = true; });
  // If the hero is already there, waiting for the spawn event would miss his weapons.
  if (playerSpawner.IsPlayerSpawned()) {
    OnPlayerSpawned();
  } else {
    eventManager.RegisterListener(GameEventType::PlayerSpawned, this, &GameplayQuestTracker::OnPlayerSpawned);
  }
  eventManager.RegisterListener(GameEventType::StageEnded, this, &GameplayQuestTracker::OnGameEnd);
}

void GameplayQuestTracker::OnPlayerSpawned() {
  _playerWeapons->WeaponAdded().Subscribe(this, &GameplayQuestTracker::OnWeaponAdded);
}

void GameplayQuestTracker::OnWeaponAdded(Weapon& weapon) {
  if (!weapon.Data().IsSuperWeapon()) return;
  weapon.AttackStarted.Subscribe(this, [] { GameData::AddQuestValue("SuperWeaponUsed", 1); });
  // Only the first super weapon is followed, and each attack it starts adds one.
  _playerWeapons->WeaponAdded().Unsubscribe(this);
}

void GameplayQuestTracker::OnGameEnd() {
  const float killed = _killCounter.GetKillPercent();
  // A share of 1 adds to both quests, and 0.5 only to the second.
  if (killed >= 1) GameData::AddQuestValue("KilledAllEnemies", 1);
  if (killed >= 0.5f) GameData::AddQuestValue("KilledHalfOfEnemies", 1);
  if (!_isPlayerGotHit) GameData::AddQuestValue("NoHitReceived", 1);
}

}  // namespace run
