/*
 * Looks at the field through the physics system about every tenth of a second and releases each
 * look after a reaction delay. Watch queues what Look returns in _pending and moves the oldest to
 * _understood once it is old enough. Look finds the colliders in view, has JudgeShot and then
 * JudgeTouch rate each, and compares it with the newest queued glance to get its velocity and the
 * damage done.
 */
#include "support/bot/Eyes.h"

#include "engine/graphics/Camera.h"
#include "run/core/TargetingHelper.h"
#include "run/core/Weapon.h"
#include "run/enemies/behaviours/DamageToPlayer.h"
#include "run/enemies/gates/InteractableGate.h"
#include "run/enemies/health/EnemyBaseHealth.h"
#include "run/stage/special/Trampoline.h"

namespace support::bot {

using namespace run;

namespace {

// A little under 0.1, so that six frames of 1/60 second are enough even when rounding leaves their
// sum a hair short.
constexpr double kGlanceSeconds = 0.099;
/// Anything faster has come out of a pool again.
constexpr float kFastestThing = 12;
/// How far down the road the heads-up display covers at the top of the screen.
constexpr float kHudDepth = 1.6f;

float WorthOfShooting(const IDamageable& target) {
  switch (target.GetTargetPriority()) {
    case TargetPriority::High:
      return 2;
    case TargetPriority::Normal:
      return 1;
    default:
      return 0.4f;
  }
}

// Has to run before JudgeTouch, which reads the health set here. A thing on the damageable layer
// stops shots even while it cannot be damaged; a gate is worth 0.5 and lets them through.
void JudgeShot(const GameObject& object, Sighting& sighting) {
  if (object.Layer() == layers::kGates) sighting.worthShooting = 0.5f;
  if (object.Layer() != layers::kDamageable) return;
  sighting.stopsShots = true;
  const auto* target = object.Get<IDamageable>();
  if (!target || !target->IsDamageable()) return;
  sighting.worthShooting = WorthOfShooting(*target);
  if (const auto* enemy = dynamic_cast<const EnemyBaseHealth*>(target)) {
    sighting.health = static_cast<float>(enemy->CurrentHealth());
  }
}

void JudgeTouch(const GameObject& object, bool isStarRush, Sighting& sighting) {
  const auto* touched = object.Get<IInteractable>();
  // Tested before IsInteractable, so a thing that hurts counts as harmful whatever that would
  // return. The cast of a null pointer gives null, so things without an IInteractable fall through
  // to the next test.
  if (dynamic_cast<const DamageToPlayer*>(touched)) {
    sighting.isHarmful = !isStarRush;
    if (isStarRush && sighting.health > 0) sighting.worthTouching = 1;
  } else if (!touched || !touched->IsInteractable()) {
    return;
  } else if (const auto* gate = dynamic_cast<const InteractableGate*>(touched)) {
    sighting.isHarmful = gate->IsHarmful();
    sighting.worthTouching = gate->IsHarmful() ? 0 : dynamic_cast<const InteractableUpgradeGate*>(gate) ? 6 : 4;
  } else if (dynamic_cast<const Trampoline*>(touched)) {
    sighting.worthTouching = 30;
  } else {
    sighting.worthTouching = dynamic_cast<const Component*>(touched)->TypeName() == "PickableCoin" ? 1 : 4;
  }
}

const Sighting* Before(const Sighting& sighting, const Glance& earlier) {
  for (const Sighting& before : earlier.things) {
    if (before.collider == sighting.collider) return &before;
  }
  return nullptr;
}

Vec2 VelocityOf(const Sighting& sighting, const Sighting& before, float seconds) {
  const Vec2 velocity = (sighting.position - before.position) / seconds;
  // A pooled collider keeps its address when it reappears elsewhere: 3 units in 0.1 s would be a
  // speed of 30, so it is taken as standing still, while 0.5 units give 5 and are kept.
  return Length(velocity) < kFastestThing ? velocity : Vec2(0);
}

}  // namespace

const Glance* Eyes::Watch(double now, Container& services) {
  // Look runs before its result is queued, so inside it _pending.back() is still the glance
  // before.
  if (_pending.empty() || now - _pending.back().time >= kGlanceSeconds) _pending.push_back(Look(now, services));
  if (now - _pending.front().time < _reactionSeconds) return nullptr;
  _understood = std::move(_pending.front());
  _pending.pop_front();
  return &_understood;
}

Glance Eyes::Look(double now, Container& services) const {
  const Vec3 low = Camera::Main()->ViewportToWorld({0, 0});
  Vec3 high = Camera::Main()->ViewportToWorld({1, 1});
  if (!_isLookingUnderHud) high.z -= kHudDepth;
  std::array<Collider*, 160> found;
  const int count =
      Physics::OverlapBox((low + high) / 2.f, (high - low) / 2.f, kNoRotation,
                          layers::Mask(layers::kDamageable, layers::kInteractable, layers::kGates), found);
  const bool isStarRush = services.Resolve<IPlayerStates>().IsStarRushActivated();
  const Weapon* superWeapon = services.Resolve<IPlayerWeaponsManager>().GetSuperWeapon();

  Glance glance{now, {}, superWeapon && !superWeapon->IsOnCooldown()};
  glance.things.reserve(count);
  for (const Collider* collider : std::span(found.data(), count)) {
    const Shape shape = collider->WorldShape();
    Sighting& sighting = glance.things.emplace_back(Sighting{collider, shape.center, shape.Reach()});
    JudgeShot(collider->Owner(), sighting);
    JudgeTouch(collider->Owner(), isStarRush, sighting);
    const Sighting* before = _pending.empty() ? nullptr : Before(sighting, _pending.back());
    if (!before) continue;
    const auto seconds = static_cast<float>(now - _pending.back().time);
    sighting.velocity = VelocityOf(sighting, *before, seconds);
    // Only losses count: from 30 to 24 in 0.1 s adds 60, while a gain adds nothing. A thing that
    // has left the view has no sighting here and adds nothing either.
    glance.damageSeen += std::max(before->health - sighting.health, 0.f) / seconds;
  }
  return glance;
}

}  // namespace support::bot
