#pragma once

#include "engine/animation/Curve.h"
#include "run/core/Player.h"

namespace run {

/// Lets a slingshot seat the hero and throw it. A thrown hero comes back along the road by as far as it flew.
class PlayerTransform final : public Component, public IPlayerTransform {
 public:
  void ResetRotation() override { Owner().SetRotation(kNoRotation); }
  void SetParent(GameObject* parent) override { Owner().SetParent(parent); }
  void SetPosition(Vec3 position) override { Owner().SetPosition({position.x, 0, position.z}); }
  void LaunchToPosition(Vec3 position) override;

 private:
  void Return();

  float _launchAnimationDuration = 0.3f;
  Curve _launchAnimationCurve;
  float _minX = -2;
  float _maxX = 2;
  float _returnDelay = 1;
  float _returnDuration = 0.5f;

  float _launchDistanceZ = 0;

  REFLECT(PlayerTransform, Component, _launchAnimationDuration, _launchAnimationCurve, _minX, _maxX, _returnDelay,
          _returnDuration)
};

}  // namespace run
