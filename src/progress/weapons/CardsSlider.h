#pragma once

#include "progress/Progress.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace progress {

class WeaponDataSO;

/// A weapon's cards against the price of its level. The bar lags behind the save on purpose: it catches up a little in
/// each frame and announces every level on the way. While it is hidden, it waits.
class CardsSlider final : public Component {
 public:
  /// With the new `CurrentLvl`, once for each level passed.
  Signal<int> LeveledUp;
  Event<> LevelUpEvent;

  /// The level that is shown, from 0.
  int CurrentLvl() const { return _currentLvl; }
  /// Shows the weapon's stored state at once.
  void Init(const WeaponDataSO& weaponData);
  /// Animates to the stored state, also if that moves on meanwhile.
  void UpdateSlider();

 private:
  void OnEnable() override;
  Routine Animate();
  void Advance();
  bool HasCaughtUp() const;
  bool IsAtMaxLevel() const;
  void UpdateMax();
  void UpdateText();

  Ref<Slider> _slider;
  Ref<Text> _txtAmount;
  /// The share of a level's price that one frame adds, and the most cards that it may.
  float _movementSpeed = 0.05f;
  float _maxMovementSpeed = 1;
  float _delayStartAnimation = 0.3f;

  const WeaponDataSO* _weaponData = nullptr;
  int _currentLvl = 0;
  int _currentValue = 0;
  int _currentMax = 0;
  /// From the request until the bar has caught up, however often it is hidden in between.
  bool _isAnimationPending = false;
  JobHandle _animation;

  REFLECT(CardsSlider, Component, LevelUpEvent, _slider, _txtAmount, _movementSpeed, _maxMovementSpeed,
          _delayStartAnimation, UpdateSlider)
};

}  // namespace progress
