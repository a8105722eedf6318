#pragma once

#include "progress/weapons/WeaponType.h"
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

/// The cards that one weapon gained in the run. As the widget appears it credits those that the run owes the weapon;
/// any that it has not shown are credited with the rest of the run.
class CardRewardDisplay final : public Component {
 public:
  /// Leaves the widget hidden, with its bar at the state before the gain.
  void Init(const WeaponDataSO& weaponData, int amount);
  void Show();
  WeaponType Weapon() const;
  int Amount() const { return _amount; }

 private:
  void ShowLevel();

  Ref<CardsSlider> _slider;
  Ref<Image> _imgIcon;
  Ref<Text> _txtGain;
  Ref<Text> _txtLevel;
  float _delayStartAnimation = 0.1f;

  const WeaponDataSO* _weaponData = nullptr;
  int _amount = 0;

  REFLECT(CardRewardDisplay, Component, _slider, _imgIcon, _txtGain, _txtLevel, _delayStartAnimation, ShowLevel)
};

}  // namespace run
