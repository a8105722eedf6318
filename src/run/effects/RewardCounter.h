#pragma once

#include "engine/animation/Curve.h"
#include "run/Run.h"

namespace engine {
class Text;
}

namespace run {

/// A number that counts to its target along a curve while its background wiggles.
class RewardCounter final : public Component {
 public:
  /// A count under way heads for the new value; a hidden counter counts once it is shown.
  void SetRewardValue(int value);

 private:
  void OnEnable() override;
  void OnStart() override;
  void CountIfBehind();
  void StartCounting();
  Routine Fill();
  Routine Wiggle();
  void Display(int value);

  Ref<Text> _rewardCounterText;
  float _rewardFillDuration = 3;
  Curve _rewardFillCurve;
  int _initialRewardCounterValue = 0;
  bool _isPercentage = false;
  Vec3 _originalScale{1};
  /// Optional.
  Ref<GameObject> _bgTransform;
  /// What one cycle adds to the scale, times the magnitude.
  Curve _wiggleCurve{{0, 0}, {0.5f, 1}, {1, 0}};
  float _wiggleMagnitude = 0.1f;
  /// Cycles a second.
  float _wiggleSpeedMultiplier = 2;

  int _rewardCounterValue = 0;
  int _targetValue = 0;
  bool _hasStarted = false;
  JobHandle _filling;
  JobHandle _wiggling;

  REFLECT(RewardCounter, Component, _rewardCounterText, _rewardFillDuration, _rewardFillCurve,
          _initialRewardCounterValue, _isPercentage, _originalScale, _bgTransform, _wiggleCurve, _wiggleMagnitude,
          _wiggleSpeedMultiplier, SetRewardValue)
};

}  // namespace run
