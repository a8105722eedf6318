#include "engine/graphics/LineRenderer.h"
#include "foundation/helpers/BetterRandom.h"
#include "run/projectiles/AreaDamage.h"

namespace run {

/// A zone that sends chains of lightning from target to nearest target, and hits none of them twice. Its weapon's
/// numbers give the count of chains and of jumps in each.
class BouncingDamage final : public AreaDamage {
  void OnEnable() override {
    _targetsHitted.clear();
    for (const Ref<LineRenderer>& line : _lineRenderers) line->Owner().SetActive(false);
    AreaDamage::OnEnable();
  }

  void DetectAndHitEnemies(float) override {
    const int branches = std::min(_damageData.AoEAmountToSpawn, Count(_lineRenderers));
    for (int i = 0; i < branches; ++i) BuildBranch(*_lineRenderers[i]);
  }

  void BuildBranch(LineRenderer& line) {
    Vec3 point = Owner().Position();
    for (int jump = 0; jump < _damageData.ProjectileAmountToSpawn; ++jump) {
      IDamageable* target = TargetingHelper::GetClosestTarget(point, _bounceSearchRadius, _hits, &_targetsHitted);
      if (!target) return;
      // A chain stays drawn until there is a new one; wiped at the next tick, it would often miss every frame.
      if (jump == 0) {
        line.Owner().SetActive(true);
        line.Clear();
        line.AddPoint(point);
      }
      _targetsHitted.push_back(target->GetId());
      point = target->GetPosition() + BetterRandom::Range(Vec3(-_maxRandomOffset), Vec3(_maxRandomOffset));
      line.AddPoint(point);
      target->TakeDamage(_damageData.Damage.Value);
    }
  }

  float _bounceSearchRadius = 1;
  /// One for each chain that there can be.
  std::vector<Ref<LineRenderer>> _lineRenderers;
  float _maxRandomOffset = 0.5f;

  TargetingHelper::TargetIds _targetsHitted;

  REFLECT(BouncingDamage, AreaDamage, _bounceSearchRadius, _lineRenderers, _maxRandomOffset)
};
REGISTER(BouncingDamage)

}  // namespace run
