/*
 * Runs the bonus phase as a chain of game timers. The last boss's death starts a delay, after
 * which the phase opens and sets two more timers, one for the layout and one for the end. The
 * active flag is changed before each event is raised, so listeners read the new state.
 */
#include "run/stage/PostBossMinigameManager.h"

#include "foundation/helpers/BetterRandom.h"
#include "run/core/Damage.h"
#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"

namespace run {

REGISTER(PostBossMinigameManager)

void PostBossMinigameManager::OnStart() {
  _eventManager->RegisterListener(GameEventType::BossKilled, this, &PostBossMinigameManager::OnBossKilled);
}

void PostBossMinigameManager::OnBossKilled() {
  // Earlier bosses return before the listener is removed, so it is still there for the last one.
  if (!_sectionManager->IsLastBossSection()) return;
  // Both the boss and its formation may report the death.
  _eventManager->UnregisterListener(GameEventType::BossKilled, this, &PostBossMinigameManager::OnBossKilled);
  GameClock::InvokeByGameTimer(this, _delayStart, [this] { StartPhase(); });
}

void PostBossMinigameManager::StartPhase() {
  _isActive = true;
  PlacePostCollider();
  _eventManager->RaiseEvent(GameEventType::PostBossMinigameStarted);
  // With the default delays, counted from the boss's death, the phase opens at 2, the layout comes
  // at 4 and the end at 9.
  GameClock::InvokeByGameTimer(this, _delaySpawnLayout, [this] { SpawnLayout(); });
  GameClock::InvokeByGameTimer(this, _duration, [this] { EndPhase(); });
}

void PostBossMinigameManager::PlacePostCollider() {
  if (!_prefabBossPostCollider) return;
  // A boss that was only a crowd leaves no body to stand by.
  const IEnemyBoss* boss = _bossContainer->Boss().Value();
  const Vec3 place = boss ? boss->GetPosition() : _prefabBossPostCollider->LocalPosition();
  Instantiate(*_prefabBossPostCollider, place + _bossPostColliderOffset, kNoRotation, &Owner());
}

void PostBossMinigameManager::SpawnLayout() {
  if (const GameObject* layout = BetterRandom::RandomElement(_prefabsLayouts)) Instantiate(*layout, &Owner());
}

void PostBossMinigameManager::EndPhase() {
  _isActive = false;
  _eventManager->RaiseEvent(GameEventType::PostBossMinigameEnded);
}

}  // namespace run
