#pragma once

#include "run/Run.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace progress {
class CardsSlider;
class WeaponDataSO;
}  // namespace progress

namespace run {

/// The cards that one weapon gained in the run. They are credited once, as the widget appears or the player leaves.
class CardRewardDisplay final : public Component {
 public:
  /// Leaves the widget hidden, with its bar at the state before the gain.
  void Init(const WeaponDataSO& weaponData, int amount);
  void Show();
  void Credit();

 private:
  void ShowLevel();

  Ref<CardsSlider> _slider;
  Ref<Image> _imgIcon;
  Ref<Text> _txtGain;
  Ref<Text> _txtLevel;
  float _delayStartAnimation = 0.1f;

  const WeaponDataSO* _weaponData = nullptr;
  /// Still to be credited.
  int _amount = 0;

  REFLECT(CardRewardDisplay, Component, _slider, _imgIcon, _txtGain, _txtLevel, _delayStartAnimation, ShowLevel)
};

}  // namespace run
