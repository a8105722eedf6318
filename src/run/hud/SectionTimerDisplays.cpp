/*
 * Runs the countdowns that stand on screen during a timed section. The shared base takes the start
 * time and duration when it is enabled, rewrites the text on each clock update, and switches its
 * object off some time after the timer ends. The pinata and stack rush displays extend both steps
 * and call the base first, because it sets the times that they build on. Each adds a game event of
 * its own that also ends the display.
 */
#include "engine/ui/Ui.h"
#include "progress/stages/SectionLayoutSO.h"
#include "run/core/Damage.h"
#include "run/core/GameClockListener.h"
#include "run/core/GameEvents.h"
#include "run/core/RunState.h"
#include "run/core/Screens.h"
#include "run/core/Settings.h"

namespace run {
namespace {

/// Counts down the seconds of the section in which it was enabled, and switches itself off after them. It follows game
/// time only while it is on.
class SectionTimerDisplay : public GameClockListener {
 protected:
  // Reads the time and the section afresh, so the same object can serve a later section.
  void OnEnable() override {
    _startTime = GameClock::CurrentGameTime();
    _duration = _sectionManager->GetCurrentSectionData().EndTimerTime();
    UpdateRemainingTime(_startTime);
    RegisterListener();
    _eventManager->RegisterListener(GameEventType::SectionTimerEnded, this, &SectionTimerDisplay::OnTimeEnded);
  }

  void OnDisable() override { UnregisterListener(); }
  void OnGameTimeUpdated(float currentTime) override { UpdateRemainingTime(currentTime); }

  void DisableAfter(float delay) {
    // An object that is already off needs no delayed switch.
    if (Owner().IsActive()) GameClock::InvokeInThisLife(this, delay, [this] { Owner().SetActive(false); });
  }

  IGameEventManager& Events() const { return *_eventManager; }
  // Set in the base OnEnable, so a subclass must call that before it reads this.
  float Duration() const { return _duration; }
  /// In whole seconds, rounded up.
  float RemainingTime() const { return static_cast<float>(_remainingTime); }

 private:
  bool ToRegisterListenerOnStart() const override { return false; }
  // The display stays for a moment, so that the player can see the countdown at its end.
  void OnTimeEnded() { DisableAfter(_delayDisableOnTimeEnd); }

  void UpdateRemainingTime(float now) {
    // With a duration of 20 and a start at 100, the time 112.4 leaves 7.6, shown as 8s. Updates
    // after the end stay at 0.
    _remainingTime = std::max(CeilToInt(_duration - (now - _startTime)), 0);
    _txtTimer->SetText(fmt::format("{}s", _remainingTime));
  }

  Ref<Text> _txtTimer;
  float _delayDisableOnTimeEnd = 1;
  Injected<IGameEventManager> _eventManager;
  Injected<ISectionManager> _sectionManager;

  float _startTime = 0;
  float _duration = 0;
  int _remainingTime = 0;

  REFLECT(SectionTimerDisplay, GameClockListener, _txtTimer, _delayDisableOnTimeEnd, _eventManager, _sectionManager)
};

/// The seconds alone.
class PlainTimerDisplay final : public SectionTimerDisplay {
  REFLECT(PlainTimerDisplay, SectionTimerDisplay)
};

/// The seconds, and the health of the pinata that appeared last.
class PinataDisplay final : public SectionTimerDisplay {
  void OnEnable() override {
    SectionTimerDisplay::OnEnable();
    // The bar starts full, and stays so while there is no pinata to read.
    _sliderHealth->SetNormalizedValue(1);
    ShowHealth();
    Events().RegisterListener(GameEventType::PinataKilled, this, &PinataDisplay::OnPinataKilled);
  }

  void OnGameTimeUpdated(float currentTime) override {
    SectionTimerDisplay::OnGameTimeUpdated(currentTime);
    ShowHealth();
  }

  void ShowHealth() {
    if (!_pinataHealth) return;
    // The maximum comes first, so that the health is set against the right scale.
    _sliderHealth->SetMaxValue(static_cast<float>(_pinataHealth->MaxHealth()));
    _sliderHealth->SetValue(static_cast<float>(_pinataHealth->CurrentHealth()));
  }

  void OnPinataKilled() {
    _sliderHealth->SetValue(0);
    DisableAfter(_delayDisableOnKill);
  }

  Ref<Slider> _sliderHealth;
  float _delayDisableOnKill = 1;
  Lazy<IPinataHealth> _pinataHealth;

  REFLECT(PinataDisplay, SectionTimerDisplay, _sliderHealth, _delayDisableOnKill, _pinataHealth)
};

struct StackRushRewardData {
  /// The share of the time that is left when it is paid.
  float TimeRatio = 0;
  // The share of the stage's money reward that is paid, rounded up: 0.25 of 130 gives 33.
  float StageCoinsRatio = 0;
  Ref<GameObject> ParticleOriginPosition;

  REFLECT_RECORD(StackRushRewardData, TimeRatio, StageCoinsRatio, ParticleOriginPosition)
};

/// Fills as the hero holds out, and pays coins on the way. A rush that has failed pays nothing more.
class StackRushDisplay final : public SectionTimerDisplay {
  void OnEnable() override {
    SectionTimerDisplay::OnEnable();
    // Makes every reward due again each time the display is enabled.
    _currentRewardIndex = 0;
    _slider->SetMaxValue(Duration());
    _slider->SetValue(0);
    Events().RegisterListener(GameEventType::StackRushFailed, this, &StackRushDisplay::OnFailed);
  }

  void OnGameTimeUpdated(float currentTime) override {
    SectionTimerDisplay::OnGameTimeUpdated(currentTime);
    // Built from whole seconds, so the bar moves in steps together with the text.
    _slider->SetValue(Duration() - RemainingTime());
    if (_currentRewardIndex >= Count(_rewards)) return;
    // With a duration of 30 and a ratio of 0.5, the reward is paid once 15 seconds remain. Only
    // the front reward is tested, and at most one is paid per update, so the ratios must fall
    // along the list.
    if (Duration() * _rewards[_currentRewardIndex].TimeRatio >= RemainingTime()) Pay(_rewards[_currentRewardIndex++]);
  }

  void Pay(const StackRushRewardData& reward) {
    const auto prize = static_cast<float>(_settingsManager->GetCurrentLevelMetaData().MoneyReward);
    _rewardsInventory->AddMoney(CeilToInt(prize * reward.StageCoinsRatio));
    // The coins burst from the display itself and from the reward's own place on it.
    _coinParticlesManager->PlayUI(Owner().Position());
    _coinParticlesManager->PlayUI(reward.ParticleOriginPosition->Position());
  }

  void OnFailed() {
    // Puts the index past the last reward, so that none is due any more. Leaving the clock then
    // freezes the text and the bar where the rush failed.
    _currentRewardIndex = Count(_rewards);
    UnregisterListener();
    DisableAfter(_delayDisableOnFail);
  }

  Ref<Slider> _slider;
  float _delayDisableOnFail = 1;
  /// In the order in which they are paid.
  std::vector<StackRushRewardData> _rewards;
  Injected<ICoinParticlesManager> _coinParticlesManager;
  Injected<ISettingsManager> _settingsManager;
  Injected<IRewardsInventory> _rewardsInventory;

  int _currentRewardIndex = 0;

  REFLECT(StackRushDisplay, SectionTimerDisplay, _slider, _delayDisableOnFail, _rewards, _coinParticlesManager,
          _settingsManager, _rewardsInventory)
};

}  // namespace

REGISTER(PlainTimerDisplay)
REGISTER(PinataDisplay)
REGISTER(StackRushDisplay)

}  // namespace run
