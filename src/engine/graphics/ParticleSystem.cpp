/*
 * Drives a particle simulation from the object's hooks and lets births and deaths set off other
 * systems. Every emission goes through EmitFrom, which sizes and adjusts a particle before its
 * sub-emitters see it. In the late hook the particles age first, then the deaths set off theirs,
 * and only then are new ones emitted.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER(ParticleSystem)

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  ParticleSimulation::Prepare();
  // The first bursts wait for the late hook, by when whoever activated the object has placed it.
  if (_playsOnEnable) _simulation.Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::OnLateFrame() {
  if (!_simulation.IsAlive()) return;
  _simulation.Age(_settings, Time::Delta());
  for (const Particle& particle : _simulation.Died()) SetOffSubEmitters(particle, true);
  EmitDue(Time::Delta());
}

void ParticleSystem::Draw(DrawList& list, const Affine& view) const { _simulation.AddTo(list, _settings, view); }

template <class Adjust>
void ParticleSystem::EmitFrom(const Affine& emitter, int count, Adjust adjust) {
  // True while this system is setting off others, so a chain that leads back here adds nothing.
  // That also keeps the particle list from growing while a reference into it is in use.
  if (_isSettingOff) return;
  for (int i = 0; i < count; ++i) {
    Particle* particle = _simulation.Emit(_settings, emitter);
    if (!particle) return;
    particle->size *= _startSizeMultiplier;
    adjust(*particle);
    SetOffSubEmitters(*particle, false);
  }
}

void ParticleSystem::Play() {
  if (_simulation.IsEmitting()) return;
  _simulation.Play();
  // A step of no length reaches the bursts at time 0. Without looping, a duration or later bursts
  // it also ends the emission, so the next Play is not turned away.
  EmitDue(0);
}

void ParticleSystem::EmitDue(float seconds) {
  const int due = _simulation.TakeDue(_settings, seconds);
  if (due > 0) EmitFrom(Plane(Owner().WorldPose()), due, [](Particle&) {});
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
  Affine emitter = Plane(Owner().WorldPose());
  if (params.position) emitter.origin = Camera::Flatten(*params.position);
  EmitFrom(emitter, count, [&](Particle& particle) {
    // The shape has already scattered the particle, so it is put back on the exact point.
    if (params.position && !params.applyShapeToPosition) particle.position = emitter.origin;
    if (params.velocity) particle.velocity = Camera::Flatten(*params.velocity);
    // Set after EmitFrom has applied the size multiplier, so a given size is final.
    if (params.startSize) particle.size = *params.startSize;
    if (params.startColor) particle.color = *params.startColor;
  });
}

void ParticleSystem::Burst(Vec2 position, Color tint) {
  Affine emitter = Plane(Owner().WorldPose());
  emitter.origin = position;
  // The burst times and the simulation's clock play no part, so this works whether or not the
  // system is playing.
  for (const ParticleBurst& burst : _settings.bursts) {
    EmitFrom(emitter, burst.count, [tint](Particle& particle) { particle.color = particle.color * tint; });
  }
}

void ParticleSystem::SetOffSubEmitters(const Particle& particle, bool isDeath) {
  _isSettingOff = true;
  for (const SubEmitter& sub : _subEmitters) {
    if (sub.isOnDeath != isDeath || !sub.system) continue;
    sub.system->Burst(particle.position, sub.inheritsColor ? particle.color : kWhite);
  }
  _isSettingOff = false;
}

}  // namespace engine
