/*
 * Runs the particles of one effect: a step ages the living, asks the clock how many are due and
 * emits them, and AddTo turns those present into quads. Ageing comes before emission, so a new
 * particle is not moved in the step that made it. The dead are set aside by Age and stay readable
 * until it is next called. The settings are handed to each call and not kept, so a caller must
 * pass the same ones throughout a play.
 */
#include "engine/graphics/ParticleSimulation.h"

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

/// Apart from the game's generator, so that retouching an effect does not change what a seed plays.
struct Sparkle : Random {};

Vec2 Heading(float degrees) { return {std::sin(Radians(degrees)), std::cos(Radians(degrees))}; }

// `time` must lie within 0 to 1. With three stops, 0.75 gives place 1.5, halfway between the
// second and the third. At 1 the following index is held at the last stop.
Color ColorAt(const std::vector<Color>& stops, float time) {
  if (stops.empty()) return kWhite;
  const float place = time * static_cast<float>(stops.size() - 1);
  const int before = static_cast<int>(place);
  return Lerp(stops[before], stops[std::min(before + 1, Count(stops) - 1)], place - static_cast<float>(before));
}

}  // namespace

void ParticleSimulation::Play() {
  _isEmitting = true;
  _time = _owed = 0;
  // Before time 0, so that a burst at 0 still counts as ahead.
  _burstUntil = -1;
}

void ParticleSimulation::Prepare() { Runtime::Slot<Sparkle>(); }

Particle* ParticleSimulation::Emit(const ParticleSettings& settings, const Affine& emitter) {
  if (Count(_particles) >= settings.maxParticles) return nullptr;
  Random& random = Runtime::Slot<Sparkle>();
  const auto draw = [&random](Spread spread) { return random.Range(spread.min, spread.max); };

  Vec2 direction = Heading(settings.heading), offset(0);
  if (settings.shape == ParticleShape::Box) {
    offset = Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * settings.box;
  } else {
    direction = Heading(settings.heading + (random.Value() - 0.5f) * settings.arc);
    // The square root spreads particles evenly over the area: a quarter of them start within half
    // the radius, where the bare random value would put half of them.
    offset = direction * settings.radius * (settings.shape == ParticleShape::Ring ? 1 : std::sqrt(random.Value()));
  }
  const Color shade = settings.palette.empty() ? kWhite : settings.palette[random.Range(0, Count(settings.palette))];
  _particles.push_back({.position = emitter(offset),
                        .velocity = emitter.Step(direction * draw(settings.speed)),
                        .size = draw(settings.size),
                        .rotation = draw(settings.rotation),
                        .spin = draw(settings.spin),
                        .lifetime = draw(settings.lifetime),
                        .color = settings.color * shade});
  // Good only until the list next changes, as that may move its elements.
  return &_particles.back();
}

void ParticleSimulation::Age(const ParticleSettings& settings, float seconds) {
  _died.clear();
  if (_particles.empty()) return;
  // Exponential, so that drag takes as much speed in two short steps as in one long one. A drag of
  // 2 over half a second keeps about 0.37.
  const float kept = std::exp(-settings.drag * seconds);
  std::size_t living = 0;
  for (Particle& particle : _particles) {
    // Tested before ageing, so a particle that reaches its lifetime in this step is still drawn
    // once at its end.
    if (particle.age >= particle.lifetime) {
      _died.push_back(particle);
      continue;
    }
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    // Closes the gaps in place. The write index never passes the one being read, and the order by
    // age is kept.
    _particles[living++] = particle;
  }
  _particles.resize(living);
}

int ParticleSimulation::TakeDue(const ParticleSettings& settings, float seconds) {
  if (!_isEmitting) return 0;
  int due = 0;
  const auto burstUpTo = [&](float time) {
    for (const ParticleBurst& burst : settings.bursts) {
      if (burst.time > _burstUntil && burst.time <= time) due += burst.count;
    }
    _burstUntil = time;
  };
  // Without looping, only the part of the step inside the duration flows: with duration 1, time
  // 0.9 and a step of 0.25, the rate counts for 0.1 seconds.
  _owed += settings.rate * (settings.isLooping ? seconds : Clamp(settings.duration - _time, 0, seconds));
  _time += seconds;
  burstUpTo(_time);

  if (!settings.isLooping) {
    const auto isAhead = [this](const ParticleBurst& burst) { return burst.time > _time; };
    // A burst set later than the duration keeps the play going until it has gone off.
    _isEmitting = _time < settings.duration || std::any_of(settings.bursts.begin(), settings.bursts.end(), isAhead);
  } else if (settings.duration > 0 && _time >= settings.duration) {
    // The bursts at the loop's end were counted above. With duration 2, a time of 2.1 wraps to
    // 0.1, and the new pass's bursts from 0 to 0.1 go off in this same step.
    _time = std::fmod(_time, settings.duration);
    _burstUntil = -1;
    burstUpTo(_time);
  }
  // The small allowance lets a sum that rounding left just short of a whole particle count now.
  // What is owed may then dip slightly below zero, which evens out later.
  const int flowed = FloorToInt(_owed + 1e-4f);
  _owed -= static_cast<float>(flowed);
  return due + flowed;
}

void ParticleSimulation::Step(const ParticleSettings& settings, const Affine& emitter, float seconds) {
  Age(settings, seconds);
  // A refusal at the particle limit ends the loop, and the rest of those due are dropped rather
  // than owed.
  for (int due = TakeDue(settings, seconds); due > 0 && Emit(settings, emitter);) --due;
}

void ParticleSimulation::AddTo(DrawList& list, const ParticleSettings& settings, const Affine& toScreen,
                               Color tint) const {
  if (!settings.sprite) return;
  const Sprite& sprite = *settings.sprite;
  for (const Particle& particle : _particles) {
    const float time = Clamp01(particle.age / particle.lifetime);
    const float width = particle.size * (settings.sizeOverLife ? settings.sizeOverLife->Evaluate(time) : 1);
    const Color color = particle.color * ColorAt(settings.colorOverLife, time) * tint;
    Vec2 top = settings.facesTravel ? Normalized(particle.velocity) : Vec2(0);
    // A particle at rest has no direction to face, so it falls back on its rotation.
    if (top == Vec2(0)) top = Heading(particle.rotation);

    // `right` is `top` turned a quarter clockwise: (0, 1) gives (1, 0). The height follows the
    // sprite's proportions, and the corner is set back so that the pivot lies on the particle's
    // position.
    const Vec2 right = toScreen.Step(Vec2(top.y, -top.x) * width);
    const Vec2 up = toScreen.Step(top * (width * sprite.Size().y / sprite.Size().x));
    const Vec2 corner = toScreen(particle.position) - right * sprite.Pivot().x - up * sprite.Pivot().y;
    list.AddQuad(sprite, Parallelogram(corner, right, up, color), {.isAdditive = settings.isAdditive});
  }
}

}  // namespace engine
