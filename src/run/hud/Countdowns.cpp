/*
 * Two displays driven by game time: a bar that drains and a number that counts down. Each stays
 * off the clock at start and registers when it has something to show, so neither moves while game
 * time stands still. The bar is tied to being enabled, the number to the start of the bonus phase.
 */
#include "engine/animation/TweenAnimation.h"
#include "engine/ui/Ui.h"
#include "run/core/GameClockListener.h"
#include "run/core/GameEvents.h"

namespace run {
namespace {

/// Drains over the length of a power-up, counted from each time it is enabled.
class StarRushSlider final : public GameClockListener {
  void OnEnable() override {
    _startTime = GameClock::CurrentGameTime();
    // Draws a full bar at once, rather than showing the last fill until the first tick.
    OnGameTimeUpdated(_startTime);
    RegisterListener();
  }

  void OnDisable() override { UnregisterListener(); }
  bool ToRegisterListenerOnStart() const override { return false; }
  // With a duration of 5, two seconds after enabling the fill is 1 - 2 / 5 = 0.6.
  void OnGameTimeUpdated(float now) override { _imgSliderFill->SetFillAmount(1 - (now - _startTime) / _duration); }

  float _duration = 5;
  Ref<Image> _imgSliderFill;

  float _startTime = 0;

  REFLECT(StarRushSlider, GameClockListener, _duration, _imgSliderFill)
};

/// Counts the last seconds of the bonus phase down to 0.
class HudCountdown final : public GameClockListener {
  void OnStart() override {
    _eventManager->RegisterListener(GameEventType::PostBossMinigameStarted, this, [this] {
      GameClock::InvokeByGameTimer(this, _delayShowSinceMinigameStart, [this] { StartCounting(); });
    });
  }

  bool ToRegisterListenerOnStart() const override { return false; }

  void OnGameTimeUpdated(float now) override {
    if (now - _lastShowTime < _durationEachNumber) return;
    // The number 0 is still shown for its full time. Counting from 3 at one second each shows 3,
    // 2, 1, 0, and the text is hidden after the fourth second.
    if (_currentNumber >= 0) return ShowNextNumber();
    UnregisterListener();
    _countdownText->Owner().SetActive(false);
  }

  void StartCounting() {
    _currentNumber = _countdownStart;
    ShowNextNumber();
    RegisterListener();
  }

  void ShowNextNumber() {
    // The decrement follows the display, so the field holds the number to show next and reaches -1
    // once 0 is up.
    _countdownText->SetText(std::to_string(_currentNumber--));
    _countdownText->Owner().SetActive(true);
    _lastShowTime = GameClock::CurrentGameTime();
    _animation->Play();
  }

  Ref<Text> _countdownText;
  Ref<TweenAnimation> _animation;
  float _delayShowSinceMinigameStart = 3;
  float _durationEachNumber = 1;
  int _countdownStart = 3;
  Injected<IGameEventManager> _eventManager;

  float _lastShowTime = 0;
  int _currentNumber = 0;

  REFLECT(HudCountdown, GameClockListener, _countdownText, _animation, _delayShowSinceMinigameStart,
          _durationEachNumber, _countdownStart, _eventManager)
};

}  // namespace

REGISTER(StarRushSlider)
REGISTER(HudCountdown)

}  // namespace run
