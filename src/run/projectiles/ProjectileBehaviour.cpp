/*
 * Ties a behaviour to its shot's events, so that it is set up once in each flight and ticked only
 * while enabled.
 */
#include "run/projectiles/ProjectileBehaviour.h"

namespace run {

void ProjectileBehaviour::OnCreate() {
  RegisterListeners();
  // On an object's first activation, a handler listed earlier has already begun the flight.
  TryInit();
}

void ProjectileBehaviour::RegisterListeners() {
  _projectile = Owner().Get<IProjectile>();
  _projectileDataHandler = Owner().Get<IProjectileDataHandler>();
  // Each new flight clears the flag, or the setup would run in the first flight only.
  Flight().Enabled().Subscribe(this, [this] { _isInitialized = false; });
  if (ToRegisterInit()) Flight().Initialized().Subscribe(this, &ProjectileBehaviour::TryInit);
  if (ToRegisterUpdate()) Flight().BehaviourUpdated().Subscribe(this, &ProjectileBehaviour::TryUpdate);
  if (ToRegisterLateUpdate()) Flight().BehaviourLateUpdated().Subscribe(this, &ProjectileBehaviour::TryLateUpdate);
}

void ProjectileBehaviour::TryUpdate(float currentTime) {
  if (_isEnabled) UpdateBehaviour(currentTime);
}

void ProjectileBehaviour::TryLateUpdate(float currentTime) {
  if (_isEnabled) LateUpdateBehaviour(currentTime);
}

void ProjectileBehaviour::TryInit() {
  // Creation, the Initialized event and EnableBehaviour all lead here, in varying order. Whichever
  // comes first with everything ready does the setup, and the others do nothing.
  if (!_projectileDataHandler || !Flight().IsInitialized() || !_isEnabled || _isInitialized) return;
  InitOnEnable();
  _isInitialized = true;
}

void ProjectileBehaviour::EnableBehaviour() {
  _isEnabled = true;
  TryInit();
}

}  // namespace run
