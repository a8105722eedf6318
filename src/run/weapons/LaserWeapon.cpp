/*
 * Runs a beam over many frames, from PerformAttack until the duration has passed. Each update
 * casts for enemies and redraws the line to where it ends, but damage is dealt only when the
 * interval is due. EndAttack is called after the listener is removed.
 */
#include "run/weapons/LaserWeapon.h"

#include "engine/graphics/LineRenderer.h"
#include "run/core/IStatsManager.h"
#include "run/core/TargetingHelper.h"

namespace run {
namespace {

// The buffer size also caps piercing: one cast reports at most five hits, however high the
// penetration.
constexpr int kMostHits = 5;

float ZOf(const CastHit& hit) { return hit.collider->Owner().Position().z; }

}  // namespace

REGISTER(LaserWeapon)

void LaserWeapon::UpdateStats() {
  Weapon::UpdateStats();
  const WeaponType type = Data().WeaponType();
  // The fraction is dropped, so a sum of 1.9 allows one target beyond the first.
  _additionalTargetsToHit = TruncateToInt(Stats().GetStatValue(type, WeaponStatType::Penetration, 0));
  _widthMultiple = 1 + Stats().GetStatValue(type, WeaponStatType::Size, 0);
  _lineRenderer->SetWidth(_lineDefaultWidth * _widthMultiple);
}

void LaserWeapon::PerformAttack() {
  _timeAttackStart = GameClock::CurrentGameTime();
  _damageWidth = _baseDamageWidth * _widthMultiple;
  ShowBeam(true);
  // Starts with no length; the first update stretches it.
  DrawBeam(Owner().Position().z);
  RegisterListener();
}

void LaserWeapon::OnGameTimeUpdated(float currentTime) {
  const bool isDamageTime = currentTime - _lastDamageTime >= _damageInterval;
  // The interval restarts even if the beam hits nobody.
  if (isDamageTime) _lastDamageTime = currentTime;
  // Comes before the duration check, so damage due on the last update is still dealt.
  DrawBeam(HitTargets(isDamageTime));

  if (currentTime - _timeAttackStart < Duration()) return;
  ShowBeam(false);
  UnregisterListener();
  EndAttack();
}

float LaserWeapon::HitTargets(bool isDamageTime) {
  const Vec3 origin = Owner().Position();
  // A flat box swept from the muzzle, so that a long column of enemies cannot crowd the nearest out of the buffer.
  std::array<CastHit, kMostHits> hits;
  const int count = Physics::BoxCast(origin, {_damageWidth / 2, 0.5f, 0}, Owner().Rotation(), Owner().Forward(),
                                     _maxDistance, TargetingHelper::DamageableLayerMaskValue(), hits);
  // The loop below relies on nearest first, measured along z.
  std::stable_sort(hits.begin(), hits.begin() + count,
                   [](const CastHit& a, const CastHit& b) { return ZOf(a) < ZOf(b); });

  const float reach = origin.z + _maxDistance;
  float endZ = reach;
  for (int i = 0; i < count && i <= _additionalTargetsToHit; ++i) {
    IDamageable* target = nullptr;
    // The box can touch an enemy whose centre lies past the reach; taking it would draw the beam
    // too long.
    if (ZOf(hits[i]) > reach || !TargetingHelper::IsValidTarget(hits[i].collider, target)) continue;
    endZ = ZOf(hits[i]);
    if (isDamageTime) target->TakeDamage(GetDamage());
  }
  // The centre of the last valid target, or the full reach if there was none.
  return endZ;
}

void LaserWeapon::ShowBeam(bool isShown) {
  _lineRenderer->Owner().SetActive(isShown);
  _lineRenderer->SetEnabled(isShown);
}

void LaserWeapon::DrawBeam(float endZ) {
  const Vec3 origin = Owner().Position();
  _lineRenderer->SetPointCount(2);
  _lineRenderer->SetPoint(0, origin);
  _lineRenderer->SetPoint(1, {origin.x, origin.y, endZ});
}

}  // namespace run
