/*
 * Runs a boss fight as a formation: guards are spawned as members, the boss apart from them.
 * Defeat comes either from the boss-killed event or from the guards' deaths, and both paths end in
 * the base class's StartDisable, which calls ApplyDisable here.
 */
#include "run/enemies/formations/BossEnemyLayout.h"

#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/RunState.h"

namespace run {

REGISTER(BossEnemyLayout)

void BossEnemyLayout::Init(const std::vector<EnemySpawnData>& members, int stackItemHealth, const ColorPalette& palette,
                           float, bool, float) {
  SpawnChilds(members, stackItemHealth, palette.Colors);
  SpawnBoss(palette.BossColor, stackItemHealth);
  _eventManager->RegisterListener(GameEventType::BossKilled, this, &BossEnemyLayout::OnBossDeath);
  Begin(0, false, 0);
  Initialized();
}

void BossEnemyLayout::OnEntranceEnded() { _eventManager->RaiseEvent(GameEventType::BossEntranceEnded); }

void BossEnemyLayout::SpawnBoss(Color color, int stackItemHealth) {
  if (!_prefabBoss) return;
  auto* boss = Instantiate(*_prefabBoss, Owner().Position(), kNoRotation, &Owner()).Get<IPoolableEnemy>();
  if (!boss) return;
  boss->Init(1, stackItemHealth, &Owner(), color);
  boss->SetPosition(Owner().Position() + _bossOffset);
}

void BossEnemyLayout::OnBossDeath() {
  ForceKillAllChilds();
  if (_sectionManager->IsLastBossSection()) return;
  BossKilled();
  StartDisable();
}

// Reached only through a guard's death, so a formation that starts without guards is not beaten
// this way.
void BossEnemyLayout::HandleAllChildsDead() {
  if (_raiseBossKilledEvent) {
    OnBossDeath();
    _eventManager->RaiseEvent(GameEventType::BossKilled);
  }
  StartDisable();
}

void BossEnemyLayout::ApplyDisable() {
  // One defeat can lead here more than once, through OnBossDeath and again from
  // HandleAllChildsDead; the flag lets only the first call start the timer.
  if (_sectionManager->IsLastBossSection() || std::exchange(_isDisabling, true)) return;
  GameClock::InvokeByGameTimer(this, _delayDisableOnKilled, [this] { Owner().SetActive(false); });
}

}  // namespace run
