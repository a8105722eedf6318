/*
 * Writes the spring's value to its owner's scale each frame, but only while the spring moves, so
 * at rest the scale is left to others.
 */
#include "engine/animation/SpringScale.h"

#include "engine/core/Time.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER(SpringScale)

void SpringScale::SpringTo(Vec3 scale) {
  _spring.value = Owner().LocalScale();
  _spring.target = scale;
}

void SpringScale::Nudge(Vec3 amount) {
  // The target kept from an earlier swing may be out of date, so the present scale becomes both
  // value and target.
  if (_spring.IsAtRest()) SpringTo(Owner().LocalScale());
  // Damping takes about half of the first swing.
  _spring.velocity += amount * (4 * kPi * _spring.frequency);
}

void SpringScale::OnDisable() {
  if (_spring.IsAtRest()) return;
  _spring.value = _spring.target;
  _spring.velocity = Vec3(0);
  Owner().SetLocalScale(_spring.value);
}

void SpringScale::OnFrame() {
  if (_spring.IsAtRest()) return;
  _spring.Advance(Time::Delta());
  Owner().SetLocalScale(_spring.value);
}

}  // namespace engine
