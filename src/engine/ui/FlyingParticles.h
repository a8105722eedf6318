#pragma once

#include "engine/core/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Sprites that burst from this object and fly to an attractor, as coins do to their counter. Each `Play` is a burst
/// that keeps the place, count and colour it began with, so one emitter serves any number at once. It runs on unscaled
/// time and draws nothing from the game's generator.
class FlyingParticles final : public Graphic {
 public:
  /// A flight lasts from a `Play` with nothing in the air until the last particle has arrived. `Stopped` always ends
  /// it, also when it is cut short by `Stop` or by being disabled.
  Event<> Started;
  Event<> ParticleStarted;
  Event<> ParticleFinished;
  Event<> FirstParticleFinished;
  Event<> LastParticleFinished;
  Event<> Stopped;

  /// A second call in the same frame and place replaces the first one's burst. Does nothing while disabled.
  void Play();
  void Stop();
  bool IsPlaying() const { return _isPlaying; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  /// Without one, the particles scatter and fade.
  void SetAttractor(GameObject* attractor) { _attractor = attractor; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }
  /// The particles of one burst.
  int Count() const { return _count; }
  void SetCount(int count) { _count = count; }
  /// The same as particles a second of the emission.
  void SetRate(float rate) { _count = CeilToInt(rate * _duration); }

  void Draw(DrawList& list, const Affine& toScreen, Rect rect, engine::Color tint, float saturation) const override;

 private:
  /// Places are screen points. A particle with a negative age is still waiting for its turn.
  struct Particle {
    Vec2 start, scatter;
    float age, lifetime, spin;
    engine::Color color;
    bool isBorn = false;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateFrame() override;

  const Sprite* _sprite = nullptr;
  Ref<GameObject> _attractor;
  int _count = 10;
  /// Seconds over which a burst is emitted, and about how long each particle flies.
  float _duration = 0.3f;
  float _lifetime = 0.8f;
  /// In canvas units: a particle's size, and how far they scatter before they are drawn in.
  float _size = 72;
  float _spread = 170;
  /// The most degrees that one turns on its way.
  float _spin = 90;
  bool _playOnEnable = false;

  RecycledVector<Particle> _particles;
  /// The size of the latest burst, until it takes its first step.
  std::size_t _newest = 0;
  Random _random;
  bool _isPlaying = false;
  bool _hasAnyFinished = false;

  REFLECT(FlyingParticles, Graphic, Started, ParticleStarted, ParticleFinished, FirstParticleFinished,
          LastParticleFinished, Stopped, _sprite, _attractor, _count, _duration, _lifetime, _size, _spread, _spin,
          _playOnEnable, Play, Stop)
};

}  // namespace engine
