/*
 * Keeps overlapping bursts in a single list and moves them by age alone: Play appends a burst, the
 * late-frame step ages and removes particles, and Draw works out each place from the stored start
 * and scatter. Events are raised after the list has been updated, and an emptied list ends the
 * flight through Stop.
 */
#include "engine/ui/FlyingParticles.h"

#include "engine/core/Time.h"
#include "engine/graphics/SpriteDrawing.h"
#include "engine/scene/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// More than this would only hide the screen.
constexpr int kLargestBurst = 100;

}  // namespace

REGISTER(FlyingParticles)

void FlyingParticles::OnEnable() {
  if (_playOnEnable) Play();
}

void FlyingParticles::Play() {
  if (!IsActiveAndEnabled()) return;
  const Vec2 start = RectTransform::Of(Owner()).ScreenCenter();
  // The latest burst sits at the back of the list, so cutting `_newest` entries removes exactly
  // that one. The next step zeroes `_newest`, after which bursts add up.
  if (_newest > 0 && _particles.back().start == start) _particles.resize(_particles.size() - _newest);
  if (!_isPlaying) _random = Random(static_cast<std::uint64_t>(Time::FrameCount()));

  const int count = Clamp(_count, 0, kLargestBurst);
  for (int i = 0; i < count; ++i) {
    // Negative ages stagger the births: with 10 particles over 0.3 seconds, the one at index 3
    // starts at -0.09.
    _particles.push_back({.start = start,
                          .scatter = _random.InsideUnitCircle() * _spread,
                          .age = -_duration * static_cast<float>(i) / static_cast<float>(count),
                          .lifetime = _lifetime * _random.Range(0.9f, 1.1f),
                          .spin = _random.Range(-_spin, _spin),
                          .color = Color()});
  }
  _newest = count;
  if (std::exchange(_isPlaying, true)) return;
  _hasAnyFinished = false;
  Started();
}

void FlyingParticles::Stop() {
  _particles.clear();
  _newest = 0;
  if (std::exchange(_isPlaying, false)) Stopped();
}

void FlyingParticles::OnLateFrame() {
  if (!_isPlaying) return;
  _newest = 0;
  int born = 0;
  for (Particle& particle : _particles) {
    // The cap keeps one long frame from skipping much of the flight.
    particle.age += std::min(Time::UnscaledDelta(), 0.1f);
    if (particle.age >= 0 && !std::exchange(particle.isBorn, true)) ++born;
  }
  const auto arrived = std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  // The handlers come last, since they may play or stop this emitter.
  for (int i = 0; i < born && _isPlaying; ++i) ParticleStarted();
  for (std::size_t i = 0; i < arrived && _isPlaying; ++i) {
    if (!std::exchange(_hasAnyFinished, true)) FirstParticleFinished();
    ParticleFinished();
  }
  // Emptiness is tested again here because a handler may have begun another burst.
  if (_isPlaying && _particles.empty() && arrived > 0) LastParticleFinished();
  // A burst of zero particles also ends here, with Started and Stopped but no particle events.
  if (_particles.empty()) Stop();
}

void FlyingParticles::Draw(DrawList& list, const Affine&, Rect, engine::Color tint, float) const {
  if (_particles.empty()) return;
  const float unit = Owner().GetInParents<Canvas>()->ScaleFactor();
  const Vec2 shape = _sprite ? _sprite->Size() / std::max(_sprite->Size().x, _sprite->Size().y) : Vec2(1);
  for (const Particle& particle : _particles) {
    if (!particle.isBorn) continue;
    const float t = Clamp01(particle.age / particle.lifetime);
    // The scatter is nearly complete early: at t = 0.5 it has covered 97% of its way.
    Vec2 place = particle.start + particle.scatter * unit * (1 - std::exp(-7 * t));
    engine::Color color = particle.color * tint;
    if (_attractor) {
      // The cube delays the pull: halfway through, a particle is an eighth of the way to the
      // attractor.
      place = Lerp(place, Vec2(_attractor->Position()), t * t * t);
    } else {
      color.a *= Clamp01(3 * (1 - t));
    }
    // Grows from 30% to full size in the first 12% of the flight, then shrinks towards 75%.
    const Vec2 size = shape * _size * unit * Clamp01(0.3f + 6 * t) * (1 - 0.25f * t * t);
    const Vec2 right(std::cos(Radians(particle.spin * t)), std::sin(Radians(particle.spin * t)));
    SpriteDrawing{.sprite = _sprite, .rect = {-size.x / 2, -size.y / 2, size.x, size.y}, .color = color}.AddTo(
        list, {place, right, {-right.y, right.x}});
  }
}

}  // namespace engine
