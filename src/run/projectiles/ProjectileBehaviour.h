#pragma once

#include "run/projectiles/ProjectileDataHandler.h"

namespace run {

/// One trait of a shot, on the same object as its handler: set up once in each flight, then ticked by it.
class ProjectileBehaviour : public Component {
 public:
  /// The switch lasts across flights. Switching on in mid-flight sets the behaviour up, unless it has been.
  void EnableBehaviour();
  void DisableBehaviour() { _isEnabled = false; }

 protected:
  virtual bool ToRegisterInit() const { return true; }
  virtual bool ToRegisterUpdate() const = 0;
  virtual bool ToRegisterLateUpdate() const { return false; }

  /// Whoever needs references of its own takes them before calling this.
  void OnCreate() override;
  virtual void InitOnEnable() {}
  virtual void UpdateBehaviour(float /*currentTime*/) {}
  /// After every behaviour's tick.
  virtual void LateUpdateBehaviour(float /*currentTime*/) {}

  IProjectileDataHandler& Flight() const { return *_projectileDataHandler; }
  void EndFlight() { _projectile->RequestDisable(); }

 private:
  void RegisterListeners();
  void TryInit();
  void TryUpdate(float currentTime);
  void TryLateUpdate(float currentTime);

  bool _isEnabled = true;
  bool _isInitialized = false;
  Ref<IProjectileDataHandler> _projectileDataHandler;
  Ref<IProjectile> _projectile;

  REFLECT(ProjectileBehaviour, Component, _isEnabled, EnableBehaviour, DisableBehaviour)
};

}  // namespace run
