/*
 * Splits a shot into several when its detector reports a multiplying gate. The gate is first
 * checked against where the shot began and which gate made it, and then the shot's own state and
 * the number of shots in play are checked. Copies are launched through the projectiles manager
 * with spawn data built from the current flight, including the gate's id, by which a copy knows
 * its maker.
 */
#include "run/projectiles/ProjectileMultiplier.h"

#include "foundation/helpers/BetterRandom.h"
#include "run/core/GameClock.h"
#include "run/core/Obstacles.h"
#include "run/core/TargetingHelper.h"
#include "run/projectiles/ProjectileRaycastDetector.h"
#include "run/projectiles/ProjectilesManager.h"

namespace run {
namespace {

/// Gates stop splitting shots while this many are out. A copy remembers only its own gate, so one that can reach two
/// would breed without end.
constexpr int kMostProjectiles = 300;

}  // namespace

REGISTER(ProjectileMultiplier)

void ProjectileMultiplier::OnCreate() {
  const Ref<IProjectileRaycastDetector> detector = Owner().Get<IProjectileRaycastDetector>();
  detector->GateDetected().Subscribe(this, &ProjectileMultiplier::OnGateDetected);
  ProjectileBehaviour::OnCreate();
}

void ProjectileMultiplier::InitOnEnable() {
  _isMultiplied = _multiplyDisabled = false;
  _startTime = GameClock::CurrentGameTime();
  _startZ = Owner().Position().z;
}

void ProjectileMultiplier::OnGateDetected(Collider& collider) {
  IMultiplyingGate* gate = collider.Owner().Get<IMultiplyingGate>();
  // A shot that ended earlier in this sweep is back in its pool, and would be handed out as its own copy.
  if (!gate || Flight().IsDisabled()) return;
  const float gateZ = collider.Owner().Position().z;
  const std::string& madeBy = Flight().SpawnData().ExcludedGateId;
  // The comparison is exact, so a start even slightly off the gate's z does not count as starting
  // there.
  if (_preventMultiplyFromSpawnZ && gateZ == _startZ) return;
  // An empty id marks a shot that carries no gate's id, so it has no gate to avoid.
  if (_preventMultiplyFromSameGate && !madeBy.empty() && gate->IsIdEqual(madeBy)) return;
  Multiply(gate->Multiplier(), gateZ, gate->Id());
  gate->OnInteracted();
}

void ProjectileMultiplier::Multiply(int multiplier, float gateZ, const std::string& gateId) {
  if (_isMultiplied || multiplier < 2 || _multiplyDisabled) return;
  if (GameClock::CurrentGameTime() - _startTime < _multiplyEnableDelay) return;
  // Tested once per split, not per copy.
  if (ProjectilesManager::Instance()->ActiveCount() >= kMostProjectiles) return;
  const Vec3 atGate(Owner().Position().x, Owner().Position().y, gateZ);
  // A multiplier of 3 leaves three shots either way: two copies beside the original, or three
  // copies that replace it.
  const int count = _disableOriginal ? multiplier : multiplier - 1;
  for (int i = 0; i < count; ++i) CreateSingleProjectile(i, count, atGate, gateId);
  _isMultiplied = true;
  if (_moveToGateZ) Owner().SetPosition(atGate);
  // Ended last, since a shot already back in its pool could be handed out as one of its own
  // copies.
  if (_disableOriginal) EndFlight();
}

void ProjectileMultiplier::CreateSingleProjectile(int index, int count, Vec3 origin, const std::string& gateId) const {
  const auto spread = static_cast<float>(_spread);
  const Vec3 heading = _copyDirectionFromSpawnData ? Flight().SpawnData().Direction : Flight().MovementVector();
  ProjectileSpawnData copy;
  copy.StartPos = TargetingHelper::CalcMultipleProjectileStartPosition(index, count, _deltaX, origin, _randomOffset);
  // Passes one copy's share of the spread and half of the whole: a spread of 60 over 3 copies
  // gives 20 and 30.
  copy.Direction =
      TargetingHelper::CalcMultipleProjectileDirection(spread / static_cast<float>(count), spread / 2, index, heading);
  if (_setTarget) {
    // Measured from the copy's own start and along its own direction, so copies do not all make
    // for one spot.
    copy.TargetPos =
        copy.StartPos + copy.Direction * BetterRandom::Range(_targetDistanceMinMax.x, _targetDistanceMinMax.y);
  }
  // Copying keeps changes made in flight: a shot slowed from 1 to 0.7 gives copies that start at
  // 0.7.
  copy.SpeedOverride = _copySpeed ? Flight().Speed() : ProjectileSpawnData::kWeaponSpeed;
  if (_preventMultiplyFromSameGate) copy.ExcludedGateId = gateId;
  ProjectilesManager::Instance()->EnableProjectile(Flight().WeaponType(), std::move(copy));
}

}  // namespace run
