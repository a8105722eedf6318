/*
 * Chooses where on the road the hero should stand. ChoosePlace has Anticipate bring the sightings
 * up to the present, then scores evenly spaced places by what can be shot and touched from each,
 * less the risk and the way there. The nearest-first order that Anticipate leaves is what lets
 * ShootingValue stop at the first thing that blocks shots.
 */
#include "support/bot/Judgement.h"

namespace support::bot {

using namespace engine;

namespace {

constexpr float kRoadHalfWidth = 2;
// Both edges are included, so 41 places lie 4 / 40 = 0.1 apart.
constexpr int kPlaces = 41;
constexpr float kHeroReach = 0.24f;
constexpr float kElbowRoom = 0.12f;
constexpr float kShotSpeed = 11;
/// Seconds before contact at which the player starts to mind a threat, and to go for a prize.
constexpr float kDodgeSeconds = 1;
// Must not be less than kDodgeSeconds: ChoosePlace drops things that arrive later than this before
// it asks for their risk.
constexpr float kFetchSeconds = 1.4f;
constexpr float kCostOfHit = 20;
constexpr float kCostOfStep = 0.08f;
constexpr float kNever = 99;

/// A sighting carried forward to the present.
struct Thing : Sighting {
  /// Seconds until it reaches the hero's line; 0 while it is level with the hero.
  float arrival;

  float XAfter(float seconds) const { return Clamp(position.x + velocity.x * seconds, -2.2f, 2.2f); }
};

/// Leaves out what has passed, and puts the nearest first.
std::vector<Thing> Anticipate(const Glance& glance, float age, float heroZ) {
  std::vector<Thing> things;
  for (const Sighting& sighting : glance.things) {
    Thing thing{sighting, 0};
    thing.position += thing.velocity * age;
    const float ahead = thing.position.y - heroZ;
    const float contact = thing.reach.y + kHeroReach;
    if (ahead < -contact - kElbowRoom) continue;
    // With 5 units ahead, a contact distance of 0.5 and a speed of 3 towards the hero, arrival is
    // 4.5 / 3 = 1.5 s. What hardly approaches gets kNever, which is beyond both time limits.
    if (ahead > contact) thing.arrival = thing.velocity.y < -0.05f ? (ahead - contact) / -thing.velocity.y : kNever;
    things.push_back(thing);
  }
  std::stable_sort(things.begin(), things.end(),
                   [](const Thing& a, const Thing& b) { return a.position.y - a.reach.y < b.position.y - b.reach.y; });
  return things;
}

float ShootingValue(const std::vector<Thing>& things, float x, const Footing& footing) {
  float value = 0;
  for (const Thing& thing : things) {
    const float range = thing.position.y - footing.hero.y;
    const float miss = std::abs(thing.XAfter(range / kShotSpeed) - x) / (thing.reach.x + 0.05f);
    if (range < 0.4f || miss > 1) continue;
    // Holding the line, a target at range 2 weighs 25 and one at 10 weighs 1; otherwise they weigh
    // 1 and 0.33, so distance matters far less.
    const float urgency = footing.isHoldingLine ? 100 / (range * range) : 4 / (2 + range);
    value += thing.worthShooting * (1 - 0.2f * miss) * urgency;
    if (thing.stopsShots) break;
  }
  return value;
}

float TouchingValue(const Thing& thing, float x) {
  if (thing.worthTouching == 0 || thing.arrival > kFetchSeconds) return 0;
  const float miss = std::abs(thing.XAfter(thing.arrival) - x) / (thing.reach.x + kHeroReach / 2);
  return miss > 1 ? 0 : thing.worthTouching * (1 - 0.2f * miss) / (0.6f + thing.arrival);
}

float Risk(const Thing& thing, float x, const Footing& footing) {
  if (!thing.isHarmful || thing.arrival > kDodgeSeconds) return 0;
  const float width = thing.reach.x + kHeroReach;
  const float first = thing.XAfter(thing.arrival);
  const float last = thing.XAfter(thing.arrival + 0.5f);
  // Distance from x to the stretch the thing sweeps in the half second after arrival, less both
  // half-widths; below 0 they overlap.
  const float gap = std::abs(x - Clamp(x, std::min(first, last), std::max(first, last))) - width;

  if (gap > kElbowRoom) {
    // The place itself is clear, but the way there is not: with the hero at 0, x at 1.5, and a
    // thing of width 0.5 about to arrive at 0.5, the hero would have to cross it.
    const bool isInTheWay = thing.arrival < 0.25f && (first - x) * (first - footing.hero.x) < 0 &&
                            std::abs(first - footing.hero.x) > width / 2;
    return isInTheWay ? kCostOfHit : 0;
  }
  float risk = kCostOfHit * (1.2f - thing.arrival / kDodgeSeconds) * (gap < 0 ? 1 : 0.4f * (1 - gap / kElbowRoom));
  if (thing.health > 0 && std::abs(first - x) < thing.reach.x) {
    // In the line of fire it may fall first; and of a wall, the weakest stack is the best bet.
    const float spare = footing.damagePerSecond * std::max(thing.arrival - 0.2f, 0.f) / thing.health;
    // With 20 damage a second, arrival in 0.7 s and 20 health, spare is 20 * 0.5 / 20 = 0.5 and
    // three quarters of the risk stay. From 1 on it falls in time and costs nothing.
    risk *= spare >= 1 ? 0 : 1 - spare / 2;
  }
  return risk;
}

}  // namespace

Plan ChoosePlace(const Glance& glance, float age, const Footing& footing) {
  const std::vector<Thing> things = Anticipate(glance, age, footing.hero.y);
  Plan plan{.isOnTarget = ShootingValue(things, footing.hero.x, footing) > 0};
  std::vector<Thing> near;
  std::copy_if(things.begin(), things.end(), std::back_inserter(near),
               [](const Thing& thing) { return thing.arrival <= kFetchSeconds; });

  float best = -std::numeric_limits<float>::infinity();
  for (int i = 0; i < kPlaces; ++i) {
    const float x = Lerp(-kRoadHalfWidth, kRoadHalfWidth, static_cast<float>(i) / (kPlaces - 1));
    float score = ShootingValue(things, x, footing) - kCostOfStep * std::abs(x - footing.hero.x);
    for (const Thing& thing : near) score += TouchingValue(thing, x) - Risk(thing, x, footing);
    // A tie goes to the leftmost place. With nothing in sight only the cost of the step counts, so
    // a hero at 0.03 is sent to 0, the nearest place.
    if (score > best) {
      best = score;
      plan.x = x;
    }
  }
  return plan;
}

}  // namespace support::bot
