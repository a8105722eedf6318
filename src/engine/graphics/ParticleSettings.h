#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Color.h"
#include "engine/core/Reflect.h"
#include "engine/graphics/Sprite.h"

namespace engine {

class Json;
class Loader;

/// Each particle draws its own value between the two. In content, one number or a pair.
struct Spread {
  float min = 0, max = min;

  void Load(const Json& json, const Loader& loader);
};

/// Where particles start and which way they fly.
enum class ParticleShape {
  /// Anywhere within the radius, outwards.
  Circle,
  /// At the radius, outwards.
  Ring,
  /// Anywhere in the box, along the heading.
  Box,
};
REFLECT_ENUM(ParticleShape, Circle, Ring, Box)

struct ParticleBurst {
  int count = 1;
  /// Seconds into each play.
  float time = 0;

  REFLECT_RECORD(ParticleBurst, count, time)
};

/// An effect in the plane of the picture, with y up the screen. Lengths are world units on the field and canvas units
/// in the interface; angles are degrees, clockwise from up.
struct ParticleSettings {
  /// Without one the particles are unseen, which suits those that only set off sub-emitters.
  const Sprite* sprite = nullptr;
  bool isAdditive = false;

  /// The length of one play.
  float duration = 0;
  bool isLooping = false;
  /// Particles a second while playing.
  float rate = 0;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 500;

  ParticleShape shape = ParticleShape::Circle;
  float radius = 0;
  Vec2 box{0};
  /// A circle or ring emits over this many degrees around the heading.
  float arc = 360;
  float heading = 0;

  Spread lifetime{0.5f};
  Spread speed{0};
  /// The sprite's width.
  Spread size{0.2f};
  Spread rotation{0};
  /// Degrees a second.
  Spread spin{0};
  /// The sprite's top points the way the particle flies.
  bool facesTravel = false;
  Color color;
  /// Each particle is tinted by one of these as well.
  std::vector<Color> palette;

  Vec2 gravity{0};
  /// The rate at which speed is lost: after 1 / drag seconds about a third is left.
  float drag = 0;
  /// Factors over each particle's life from 0 to 1. The colours are evenly spaced.
  std::optional<Curve> sizeOverLife;
  std::vector<Color> colorOverLife;

  REFLECT_RECORD(ParticleSettings, sprite, isAdditive, duration, isLooping, rate, bursts, maxParticles, shape, radius,
                 box, arc, heading, lifetime, speed, size, rotation, spin, facesTravel, color, palette, gravity, drag,
                 sizeOverLife, colorOverLife)
};

}  // namespace engine
