#pragma once

#include "support/bot/Eyes.h"

namespace support::bot {

/// What the player knows without looking.
struct Footing {
  /// (x, z) on the field.
  engine::Vec2 hero{0};
  /// What it can count on dealing straight ahead.
  float damagePerSecond = 0;
  /// Nothing may get past, so the nearest enemy comes first wherever it is.
  bool isHoldingLine = false;
};

struct Plan {
  float x = 0;
  /// Something worth shooting stands in front of the hero now.
  bool isOnTarget = false;
};

/// Where to stand, going by a glance that is `age` seconds old: out of harm's way first, then where most is to be
/// collected or shot.
Plan ChoosePlace(const Glance& glance, float age, const Footing& footing);

}  // namespace support::bot
