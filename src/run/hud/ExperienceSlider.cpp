/*
 * Shows experience as a bar that animates towards the current points, and the level as a number.
 * Signals from the experience manager set a target, and the game clock then moves the bar until
 * the animation's time is up. From a level-up until it is applied, the waiting flag holds the
 * bar's target at its maximum and keeps new points from changing it.
 */
#include "engine/animation/Curve.h"
#include "engine/ui/Ui.h"
#include "run/core/GameClockListener.h"
#include "run/core/IExperienceManager.h"

namespace run {
namespace {

/// The points towards the next level. It moves by game time, and stays full from a level-up until that is applied.
class ExperienceSlider final : public GameClockListener {
  void OnEnable() override {
    // A level-up that was pending when the bar was disabled is forgotten, since its signals were
    // not heard meanwhile.
    _isWaitingToConfirmLevelUp = false;
    _experienceManager->PointsAdded().Subscribe(this, &ExperienceSlider::OnPointsAdded);
    _experienceManager->LevelUp().Subscribe(this, &ExperienceSlider::OnLevelUp);
    _experienceManager->LevelUpApplied().Subscribe(this, &ExperienceSlider::OnLevelUpApplied);
    ShowThreshold();
    _slider->SetValue(static_cast<float>(_experienceManager->CurrentPoints()));
  }

  void OnDisable() override {
    _experienceManager->PointsAdded().Unsubscribe(this);
    _experienceManager->LevelUp().Unsubscribe(this);
    _experienceManager->LevelUpApplied().Unsubscribe(this);
  }

  bool ToRegisterListenerOnStart() const override { return false; }

  void OnGameTimeUpdated(float currentTime) override {
    const float progress = (currentTime - _addAnimStartTime) / _durationAddPointsAnimation;
    // The curve shapes the share of the way: from 20 to 60, a curve value of 0.5 gives 40.
    if (progress < 1) return _slider->SetValue(Lerp(_startValue, _targetValue, _curveAddPoints.Evaluate(progress)));
    UnregisterListener();
    // The old maximum must stay while the level-up waits, so the threshold is refreshed only in
    // the other case.
    if (_isWaitingToConfirmLevelUp) {
      LeveledUp();
    } else {
      ShowThreshold();
    }
  }

  void OnPointsAdded() {
    // Points gained during the wait are not lost: OnLevelUpApplied calls this again and reads the
    // current total.
    if (!_isWaitingToConfirmLevelUp) AnimateTo(static_cast<float>(_experienceManager->CurrentPoints()));
  }

  void OnLevelUp() {
    // Set before the animation starts, so that its end raises LeveledUp and points that arrive
    // meanwhile cannot redirect it.
    _isWaitingToConfirmLevelUp = true;
    AnimateTo(_slider->MaxValue());
  }

  void OnLevelUpApplied() {
    // Has to be cleared first, or OnPointsAdded below would return without animating.
    _isWaitingToConfirmLevelUp = false;
    ShowThreshold();
    // Starts the new level from an empty bar: with 30 current points it then runs from 0 to 30.
    _slider->SetValue(0);
    OnPointsAdded();
  }

  void ShowThreshold() { _slider->SetMaxValue(static_cast<float>(_experienceManager->PointsToNextLevel())); }

  void AnimateTo(float target) {
    // Starts from what the bar shows now, so a gain in the middle of an animation continues
    // without a jump.
    _startValue = _slider->Value();
    _targetValue = target;
    _addAnimStartTime = GameClock::CurrentGameTime();
    RegisterListener();
  }

  /// The bar looks the same in both states.
  void SetLevelupMaterial() {}
  void SetNormalMaterial() {}

  /// The bar has filled for a level-up.
  Event<> LeveledUp;
  Ref<Slider> _slider;
  Curve _curveAddPoints;
  float _durationAddPointsAnimation = 1;
  Injected<IExperienceManager> _experienceManager;

  bool _isWaitingToConfirmLevelUp = false;
  float _startValue = 0;
  float _targetValue = 0;
  float _addAnimStartTime = 0;

  REFLECT(ExperienceSlider, GameClockListener, LeveledUp, _slider, _curveAddPoints, _durationAddPointsAnimation,
          _experienceManager, SetLevelupMaterial, SetNormalMaterial)
};

/// The level beside the bar, counted from 1.
class ExperienceLevelLabel final : public Component {
  void OnStart() override {
    Refresh();
    // Follows the level-up itself, not its application, so the number can change while the bar is
    // still waiting.
    _experienceManager->LevelUp().Subscribe(this, &ExperienceLevelLabel::Refresh);
  }

  void Refresh() { _text->SetText(std::to_string(_experienceManager->CurrentLevel() + 1)); }

  Ref<Text> _text;
  Injected<IExperienceManager> _experienceManager;

  REFLECT(ExperienceLevelLabel, Component, _text, _experienceManager)
};

}  // namespace

REGISTER(ExperienceSlider)
REGISTER(ExperienceLevelLabel)

}  // namespace run
