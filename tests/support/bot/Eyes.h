#pragma once

#include <deque>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Container.h"

namespace support::bot {

/// One thing on the screen. Vectors are (x, z) on the field.
struct Sighting {
  const engine::Collider* collider = nullptr;
  engine::Vec2 position{0};
  engine::Vec2 reach{0};
  /// In a second of the player's time.
  engine::Vec2 velocity{0};
  /// It should not be touched.
  bool isHarmful = false;
  bool stopsShots = false;
  /// What shots must take off before it is gone; 0 if they never remove it.
  float health = 0;
  /// How much the player wants to shoot it, and to touch it. A plain enemy and a coin are 1.
  float worthShooting = 0;
  float worthTouching = 0;
};

/// The field as it was at one moment.
struct Glance {
  double time = 0;
  std::vector<Sighting> things;
  bool isSuperWeaponReady = false;
  /// How fast the numbers on things went down since the glance before, in a second of the player's time.
  float damageSeen = 0;
};

/// Glances at the screen ten times a second, and hands each glance over a reaction time later.
class Eyes {
 public:
  /// Eyes that are not looking under the heads-up display see only the road below it.
  Eyes(double reactionSeconds, bool isLookingUnderHud)
      : _reactionSeconds(reactionSeconds), _isLookingUnderHud(isLookingUnderHud) {}

  /// For the glances that sink in from now on.
  void SetReaction(double seconds) { _reactionSeconds = seconds; }

  /// Call every frame. Returns a glance that has just sunk in, good until the next call, or null.
  const Glance* Watch(double now, engine::Container& services);
  /// After a pause, when what was seen says nothing about speeds.
  void Forget() { _pending.clear(); }

 private:
  Glance Look(double now, engine::Container& services) const;

  double _reactionSeconds;
  bool _isLookingUnderHud;
  std::deque<Glance> _pending;
  Glance _understood;
};

}  // namespace support::bot
