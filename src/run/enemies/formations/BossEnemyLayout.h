#pragma once

#include "run/enemies/formations/EnemiesLayout.h"

namespace run {

class IGameEventManager;
class ISectionManager;

/// A boss with its guards, who fall with it. The boss is not a member: its death arrives on the bus. The formation
/// ignores the retiring settings, and in the stage's last boss section it stays on the field for good.
class BossEnemyLayout final : public EnemiesLayout {
 public:
  /// Not in the last boss section.
  Event<> BossKilled;

  void Init(const std::vector<EnemySpawnData>& members, int stackItemHealth, const ColorPalette& palette, float, bool,
            float) override;
  /// Opens the fight.
  void OnEntranceEnded();

 private:
  bool AreAllChildsDead() const override { return MemberCount() <= _minChildsAmountToKill; }
  void HandleAllChildsDead() override;
  void ApplyDisable() override;
  void SpawnBoss(Color color, int stackItemHealth);
  void OnBossDeath();

  Template<GameObject> _prefabBoss;
  Vec3 _bossOffset{0};
  /// It is beaten when no more than this many guards live; below 0, never by its guards.
  int _minChildsAmountToKill = 0;
  /// Beating the guards counts as killing a boss.
  bool _raiseBossKilledEvent = false;
  float _delayDisableOnKilled = 0;
  Injected<IGameEventManager> _eventManager;
  Injected<ISectionManager> _sectionManager;

  bool _isDisabling = false;

  REFLECT(BossEnemyLayout, EnemiesLayout, BossKilled, _prefabBoss, _bossOffset, _minChildsAmountToKill,
          _raiseBossKilledEvent, _delayDisableOnKilled, _eventManager, _sectionManager, OnEntranceEnded)
};

}  // namespace run
