#pragma once

#include <optional>
#include <span>

#include "engine/core/Recycler.h"
#include "engine/graphics/Affine.h"
#include "engine/graphics/ParticleSettings.h"

namespace engine {

class DrawList;

struct Particle {
  Vec2 position{0};
  Vec2 velocity{0};
  float size = 0;
  float rotation = 0;
  float spin = 0;
  float age = 0;
  /// It is removed by the next step once its age has reached this.
  float lifetime = 0;
  Color color{};
};

/// The particles of one effect and the clock that emits them, for the field and the interface alike. Particles stay
/// where they were emitted when the emitter moves on. Their randomness never draws on the game's own generator.
class ParticleSimulation {
 public:
  /// Makes the generator that particles draw on, so that the first emission need not. Needs a runtime.
  static void Prepare();

  /// Starts a play from its beginning, leaving the living particles alone. The next step emits its first bursts.
  void Play();
  /// Ends the emission; the particles live on.
  void Stop() { _isEmitting = false; }
  void Clear() { _particles.clear(); }
  bool IsEmitting() const { return _isEmitting; }
  bool IsAlive() const { return _isEmitting || !_particles.empty(); }

  /// Adds one particle as the settings describe it, for the caller to adjust. Null when there are too many.
  /// `emitter` places, turns and scales the shape and the speed.
  Particle* Emit(const ParticleSettings& settings, const Affine& emitter);
  /// Removes the dead, moves the living, then emits what is due.
  void Step(const ParticleSettings& settings, const Affine& emitter, float seconds);
  /// The two halves of a step, for an owner that emits in its own way. The second tells how many particles are due.
  void Age(const ParticleSettings& settings, float seconds);
  int TakeDue(const ParticleSettings& settings, float seconds);

  /// Oldest first.
  std::span<Particle> Particles() { return _particles; }
  std::span<const Particle> Particles() const { return _particles; }
  /// The particles that the last step removed.
  std::span<const Particle> Died() const { return _died; }

  void AddTo(DrawList& list, const ParticleSettings& settings, const Affine& toScreen, Color tint = kWhite) const;

 private:
  RecycledVector<Particle> _particles;
  RecycledVector<Particle> _died;
  bool _isEmitting = false;
  float _time = 0;
  /// Bursts up to this time have gone off.
  float _burstUntil = -1;
  /// The fraction of a particle that the rate still owes.
  float _owed = 0;
};

}  // namespace engine
