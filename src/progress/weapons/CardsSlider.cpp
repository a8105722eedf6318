/*
 * Moves a card bar from the state it shows to the one in the save. `Init` must come first, as it
 * sets the weapon and jumps to its state; `UpdateSlider` then starts a routine that calls
 * `Advance` once a frame until `HasCaughtUp`. The stored level and cards are read anew in each
 * frame, while the shown ones are kept here.
 */
#include "progress/weapons/CardsSlider.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/weapons/WeaponDataSO.h"

namespace progress {
namespace {

// The price used for a level outside the table, as when the table is empty.
constexpr int kPriceBeyondTable = 100;

}  // namespace

REGISTER(CardsSlider)

void CardsSlider::Init(const WeaponDataSO& weaponData) {
  // An old animation would go on with the new weapon, and a flag left set would make `OnEnable`
  // start another.
  _animation.Cancel();
  _isAnimationPending = false;
  _weaponData = &weaponData;
  _currentLvl = weaponData.GetCurrentLevel();
  _currentValue = weaponData.GetCurrentCardsAmount();
  UpdateMax();
  _slider->SetValue(static_cast<float>(_currentValue));
  UpdateText();
}

void CardsSlider::UpdateSlider() {
  // A running animation needs no restart, since it follows the save by itself.
  if (!_weaponData || _animation.IsRunning()) return;
  _isAnimationPending = true;
  _animation = StartRoutine(this, Animate());
}

void CardsSlider::OnEnable() {
  if (_isAnimationPending) UpdateSlider();
}

Routine CardsSlider::Animate() {
  co_await Seconds(_delayStartAnimation);
  while (!HasCaughtUp()) {
    Advance();
    co_await NextFrame();
  }
  // An animation that is cut short does not get here, so the flag stays set and `OnEnable` starts
  // it again.
  _isAnimationPending = false;
}

void CardsSlider::Advance() {
  const bool isLevelAhead = _currentLvl < _weaponData->GetCurrentLevel();
  const int target = isLevelAhead ? _currentMax : _weaponData->GetCurrentCardsAmount();
  // With the default speeds, a price of 10 moves the bar by 0.5 a frame, and a price of 20 or more
  // by 1.
  const float step = Clamp(_movementSpeed * static_cast<float>(_currentMax), _movementSpeed, _maxMovementSpeed);
  _slider->SetValue(MoveTowards(_slider->Value(), static_cast<float>(target), step));

  if (isLevelAhead && _slider->Value() >= _slider->MaxValue()) {
    // The level must rise before `UpdateMax`, which looks up the price by it. Listeners are told
    // before the text is renewed.
    ++_currentLvl;
    _slider->SetValue(0);
    UpdateMax();
    LeveledUp(_currentLvl);
    LevelUpEvent();
  }
  _currentValue = TruncateToInt(_slider->Value());
  UpdateText();
}

bool CardsSlider::HasCaughtUp() const {
  // Cards beyond the price count as the price: with 12 cards and a price of 10, the bar is done at
  // 10.
  const int cards = std::min(_weaponData->GetCurrentCardsAmount(), _currentMax);
  return IsAtMaxLevel() || (_currentLvl >= _weaponData->GetCurrentLevel() && _currentValue >= cards);
}

bool CardsSlider::IsAtMaxLevel() const { return _currentLvl >= Count(_weaponData->UpgradeLevels()) - 1; }

void CardsSlider::UpdateMax() {
  const std::vector<WeaponLevel>& levels = _weaponData->UpgradeLevels();
  const bool isListed = _currentLvl >= 0 && _currentLvl < Count(levels);
  _currentMax = isListed ? levels[_currentLvl].CardsRequiredToLvlUp : kPriceBeyondTable;
  _slider->SetMaxValue(static_cast<float>(_currentMax));
}

void CardsSlider::UpdateText() {
  if (!IsAtMaxLevel()) return _txtAmount->SetText(fmt::format("{}/{}", _currentValue, _currentMax));
  // The last level has no price, and a bar without a length would look empty.
  _slider->SetMaxValue(static_cast<float>(std::max(_currentMax, 1)));
  _slider->SetValue(_slider->MaxValue());
  _txtAmount->SetText("MAX");
}

}  // namespace progress
