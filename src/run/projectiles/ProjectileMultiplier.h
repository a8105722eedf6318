#pragma once

#include "engine/physics/Collider.h"
#include "run/projectiles/ProjectileBehaviour.h"

namespace run {

/// Allows or forbids multiplying for the rest of the flight.
class IProjectileMultiplier {
 public:
  virtual ~IProjectileMultiplier() = default;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

/// Splits the shot into a fan at a multiplying gate, once in a flight. The copies may split again at a later gate.
class ProjectileMultiplier final : public ProjectileBehaviour, public IProjectileMultiplier {
 public:
  void Enable() override { _multiplyDisabled = false; }
  void Disable() override { _multiplyDisabled = true; }

 private:
  bool ToRegisterUpdate() const override { return false; }
  void OnCreate() override;
  void InitOnEnable() override;
  void OnGateDetected(Collider& collider);
  void Multiply(int multiplier, float gateZ, const std::string& gateId);
  void CreateSingleProjectile(int index, int count, Vec3 origin, const std::string& gateId) const;

  /// The shot ends, and one more copy takes its place.
  bool _disableOriginal = true;
  bool _moveToGateZ = false;
  /// Degrees.
  int _spread = 5;
  float _deltaX = 0.2f;
  Vec2 _randomOffset{0};
  bool _setTarget = false;
  Vec2 _targetDistanceMinMax{0};
  bool _copyDirectionFromSpawnData = false;
  bool _copySpeed = false;
  float _multiplyEnableDelay = 0.1f;
  bool _preventMultiplyFromSpawnZ = false;
  bool _preventMultiplyFromSameGate = true;

  bool _isMultiplied = false;
  bool _multiplyDisabled = false;
  float _startTime = 0;
  float _startZ = 0;

  REFLECT(ProjectileMultiplier, ProjectileBehaviour, _disableOriginal, _moveToGateZ, _spread, _deltaX, _randomOffset,
          _setTarget, _targetDistanceMinMax, _copyDirectionFromSpawnData, _copySpeed, _multiplyEnableDelay,
          _preventMultiplyFromSpawnZ, _preventMultiplyFromSameGate)
};

}  // namespace run
