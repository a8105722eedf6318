#pragma once

#include "engine/graphics/ParticleSimulation.h"
#include "engine/graphics/Renderer.h"

namespace engine {

class ParticleSystem;

/// What one emission sets for itself; the rest comes from the system.
struct EmitParams {
  /// In the world.
  std::optional<Vec3> position{};
  std::optional<Vec3> velocity{};
  std::optional<float> startSize{};
  std::optional<Color> startColor{};
  /// A given position is scattered by the system's shape.
  bool applyShapeToPosition = false;
};

/// Another system, all of whose bursts go off at once wherever a particle is born or dies.
struct SubEmitter {
  Ref<ParticleSystem> system;
  bool isOnDeath = false;
  /// Its particles are tinted by the one that set them off.
  bool inheritsColor = false;

  REFLECT_RECORD(SubEmitter, system, isOnDeath, inheritsColor)
};

/// An effect on the field, running on scaled time. Disabling it clears it.
class ParticleSystem final : public Renderer {
 public:
  ParticleSystem() : Renderer(SortingLayer::Effects) {}

  /// Starts a play at the object's place. One that is still emitting goes on; bursts at time 0 go off within the call,
  /// so a system of nothing else can be played in many places in one frame.
  void Play();
  /// Ends the emission; the particles live on.
  void Stop() { _simulation.Stop(); }
  void Clear() { _simulation.Clear(); }
  /// Emitting, or with particles left.
  bool IsPlaying() const { return _simulation.IsAlive(); }
  void Emit(const EmitParams& params, int count = 1);

  /// Their positions are flattened; see `Camera::Flatten`.
  std::span<const Particle> Particles() const { return _simulation.Particles(); }
  int ParticleCount() const { return static_cast<int>(Particles().size()); }

  /// Changes apply to the particles emitted from then on.
  ParticleSettings& Settings() { return _settings; }
  float StartSpeed() const { return _settings.speed.max; }
  /// Multiplies the settings' size.
  float StartSizeMultiplier() const { return _startSizeMultiplier; }
  void SetStartSizeMultiplier(float multiplier) { _startSizeMultiplier = multiplier; }
  void SetStartColor(Color color) { _settings.color = color; }
  void SetShapeRadius(float radius) { _settings.radius = radius; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Draw(DrawList& list, const Affine& view) const override;

  void EmitDue(float seconds);
  /// `adjust` may change each particle before its sub-emitters see it.
  template <class Adjust>
  void EmitFrom(const Affine& emitter, int count, Adjust adjust);
  void Burst(Vec2 position, Color tint);
  void SetOffSubEmitters(const Particle& particle, bool isDeath);

  ParticleSettings _settings;
  bool _playsOnEnable = false;
  std::vector<SubEmitter> _subEmitters;

  ParticleSimulation _simulation;
  float _startSizeMultiplier = 1;
  /// Keeps sub-emitters that name one another from going round for ever.
  bool _isSettingOff = false;

  REFLECT(ParticleSystem, Renderer, _settings, _playsOnEnable, _subEmitters, Play, Stop, Clear)
};

}  // namespace engine
