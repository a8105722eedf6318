// What decides which parts of the heads-up display are on.

#include "progress/stages/SectionLayoutSO.h"
#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/RunState.h"

namespace run {
namespace {

using enum GameEventType;

// Accepts null, so a scene may leave out a panel and the other switches still happen.
void Show(GameObject* panel, bool isShown) {
  if (panel) panel->SetActive(isShown);
}

/// Swaps the stage's progress for the boss's health, and that for the bonus meter.
class HudManager final : public Component {
  void OnStart() override {
    _eventManager->RegisterListener(SectionStarted, this, &HudManager::SwitchToGameplayHud);
    _eventManager->RegisterListener(BossSpawned, this, [this] {
      // A further boss within the delay restarts it: with a delay of 2, spawns at 10 and 11 give
      // one switch, at 13.
      _switchToBoss.Cancel();
      _switchToBoss =
          GameClock::InvokeByGameTimer(this, _delaySwitchToBossHudOnBossSpawn, [this] { SwitchToBossHud(); });
    });
    _eventManager->RegisterListener(BossKilled, this, &HudManager::OnBossKilled);
    // Shows just the meter; the boss panel was switched on earlier by SwitchToBossHud.
    _eventManager->RegisterListener(PostBossMinigameStarted, this, [this] { Show(_postBossHealthbar, true); });
  }

  void OnBossKilled() {
    // Left to come later, the switch would bring a dead boss's bar back, in place of the bonus meter.
    if (_switchToBoss.IsRunning()) {
      _switchToBoss.Cancel();
      // Done at once, because a boss killed within the delay would otherwise leave the gameplay
      // panel up. The next step then hides the health bar that this shows.
      SwitchToBossHud();
    }
    Show(_bossHealthbar, false);
  }

  void SwitchToGameplayHud() {
    // Needs both panels: with one missing, neither changes, so the display is not left without a
    // panel.
    if (!_hudGameplay || !_hudBoss) return;
    _hudGameplay->SetActive(true);
    _hudBoss->SetActive(false);
  }

  void SwitchToBossHud() {
    Show(_hudGameplay, false);
    Show(_hudBoss, true);
    // Both bars are set each time, so a second boss starts with its health bar even after the
    // first one's was hidden and the bonus meter shown.
    Show(_bossHealthbar, true);
    Show(_postBossHealthbar, false);
  }

  Ref<GameObject> _hudGameplay;
  Ref<GameObject> _hudBoss;
  Ref<GameObject> _bossHealthbar;
  Ref<GameObject> _postBossHealthbar;
  float _delaySwitchToBossHudOnBossSpawn = 2;
  Injected<IGameEventManager> _eventManager;

  // Kept so that another spawn or a kill can cancel the pending switch.
  JobHandle _switchToBoss;

  REFLECT(HudManager, Component, _hudGameplay, _hudBoss, _bossHealthbar, _postBossHealthbar,
          _delaySwitchToBossHudOnBossSpawn, _eventManager)
};

/// Tells content what kind of section has begun.
class SectionIndicationController final : public Component {
  void OnStart() override {
    _eventManager->RegisterListener(SectionStarted, this, &SectionIndicationController::Announce);
  }

  void Announce() {
    // Without a default case, the compiler can warn when a new kind of section is not handled
    // here.
    switch (_sectionManager->GetCurrentSectionData().IndicationType()) {
      case SectionIndicationType::Boss:
        return SectionStartedBoss();
      case SectionIndicationType::Pickups:
        return SectionStartedPickups();
      case SectionIndicationType::Pinata:
        return SectionStartedPinata();
      case SectionIndicationType::Gates:
        return SectionStartedGates();
      case SectionIndicationType::Dodge:
        return SectionStartedDodge();
      case SectionIndicationType::StackRush:
        return SectionStartedStackRush();
      // A section without an indication raises no event.
      case SectionIndicationType::None:
        return;
    }
  }

  // One event for each kind of section, reflected so that content can attach its own reactions.
  Event<> SectionStartedBoss;
  Event<> SectionStartedPickups;
  Event<> SectionStartedPinata;
  Event<> SectionStartedGates;
  Event<> SectionStartedDodge;
  Event<> SectionStartedStackRush;
  Injected<ISectionManager> _sectionManager;
  Injected<IGameEventManager> _eventManager;

  REFLECT(SectionIndicationController, Component, SectionStartedBoss, SectionStartedPickups, SectionStartedPinata,
          SectionStartedGates, SectionStartedDodge, SectionStartedStackRush, _sectionManager, _eventManager)
};

/// Switches on the panel that suits a section's countdown as that starts, so that the two keep the same time.
class TimerPanelSelector final : public Component {
  // Tied to the timer and not to the section's start, so the panel of an earlier countdown stays
  // as it is until the next one begins.
  void OnStart() override { _eventManager->RegisterListener(SectionTimerStarted, this, &TimerPanelSelector::Select); }

  void Select() {
    // All three go off before one comes on, which leaves exactly one active whatever was shown
    // before. All three must be assigned, as they are used without a check.
    for (const auto& panel : {_timer, _pinata, _stackRush}) panel->SetActive(false);
    PanelFor(_sectionManager->GetCurrentSectionData().IndicationType()).SetActive(true);
  }

  GameObject& PanelFor(SectionIndicationType type) const {
    // Pinata and stack rush have panels of their own; every other type, None included, gets the
    // plain timer.
    if (type == SectionIndicationType::Pinata) return *_pinata;
    return type == SectionIndicationType::StackRush ? *_stackRush : *_timer;
  }

  Ref<GameObject> _timer;
  Ref<GameObject> _pinata;
  Ref<GameObject> _stackRush;
  Injected<ISectionManager> _sectionManager;
  Injected<IGameEventManager> _eventManager;

  REFLECT(TimerPanelSelector, Component, _timer, _pinata, _stackRush, _sectionManager, _eventManager)
};

}  // namespace

REGISTER(HudManager)
REGISTER(SectionIndicationController)
REGISTER(TimerPanelSelector)

}  // namespace run
