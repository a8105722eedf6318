#pragma once

#include "run/projectiles/ProjectileBehaviour.h"

namespace run {

/// Straight flight, one step a tick, and the base of the other movements. A shot has one of them at most.
class ProjectileBasicMovement : public ProjectileBehaviour {
 protected:
  bool ToRegisterUpdate() const final { return true; }
  void InitOnEnable() override { Owner().SetPosition(Flight().SpawnData().StartPos); }
  void UpdateBehaviour(float currentTime) override;

  virtual void Move();
  virtual bool ToEndMovement() const;
  bool IsReachedMapBounds(Vec3 position) const;
  bool IsReachedMaxDistance() const;
  float GetCollisionRadius() const { return Flight().DamageData().ColliderSize; }

 private:
  bool _isCollidingWithBounds = true;
  bool _isCollidingWithSideBounds = true;
  bool _isCollidingWithTopBottomBounds = true;
  bool _hasMaxDistance = false;
  float _maxDistance = 0;

  REFLECT(ProjectileBasicMovement, ProjectileBehaviour, _isCollidingWithBounds, _isCollidingWithSideBounds,
          _isCollidingWithTopBottomBounds, _hasMaxDistance, _maxDistance)
};

/// Sends the shot off in any direction up the field.
class ProjectileRandomDirectionOnStart final : public ProjectileBehaviour {
  bool ToRegisterUpdate() const override { return false; }
  void InitOnEnable() override;

  float _directionMinZ = 0.2f;

  REFLECT(ProjectileRandomDirectionOnStart, ProjectileBehaviour, _directionMinZ)
};

}  // namespace run
