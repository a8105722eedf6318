/*
 * Passes each cheat on to the run's own services. Winning, losing, frenzy and the super charge are
 * raised as game events, so their listeners respond as they would in play, while the other cheats
 * call a manager directly. The panel's texts are rewritten at each fixed step for as long as the
 * popup is active.
 */
#include "run/tools/GameplayDebugPopup.h"

#include "engine/core/DateTime.h"
#include "engine/ui/Text.h"
#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/IExperienceManager.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "run/stage/EnemiesLayoutSpawner.h"

namespace run {
namespace {

constexpr float kSuperChargeDelay = 0.2f;

std::string MinutesAndSeconds(double seconds) {
  const TimeSpan time = TimeSpan::FromSeconds(seconds);
  return fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
}

}  // namespace

REGISTER(GameplayDebugPopup)

void GameplayDebugPopup::OnCreate() {
  // Leaves before the slot is written, so `Instance` keeps returning the first one.
  if (Instance()) return Owner().Destroy();
  Runtime::Slot<Ref<GameplayDebugPopup>>() = this;
}

void GameplayDebugPopup::OnFixedStep() {
  if (_popup->IsActive()) ShowReadings();
}

void GameplayDebugPopup::ShowReadings() {
  _txtZ->SetText(fmt::format("z: {}", _lanesManager->GetCurrentDistance()));
  _txtGameTime->SetText("stage time: " + MinutesAndSeconds(GameClock::CurrentGameTime()));
  _txtTime->SetText("total time: " + MinutesAndSeconds(Time::UnscaledNow()));
}

void GameplayDebugPopup::OpenStageDebug() {
  _popup->SetActive(true);
  // Fills the texts at once, so the panel does not open with old readings until the next fixed
  // step.
  ShowReadings();
}

void GameplayDebugPopup::RefreshSuper() {
  Delay(this, kSuperChargeDelay, [this] { _eventManager->RaiseEvent(GameEventType::PickupSuperCharge); });
}

void GameplayDebugPopup::EnterGodmode() { _playerHealth->DisableDeath(); }
void GameplayDebugPopup::EnterFrenzy() { _eventManager->RaiseEvent(GameEventType::FrenzyStart); }
void GameplayDebugPopup::LevelUp() { _experienceManager->ForceLevelUp(); }
void GameplayDebugPopup::SpawnGate() { _enemiesLayoutSpawner->SpawnGateLayout(); }
void GameplayDebugPopup::WinLevel() { _eventManager->RaiseEvent(GameEventType::PostBossMinigameEnded); }
// Raises the death event itself, without going through `_playerHealth`.
void GameplayDebugPopup::LoseLevel() { _eventManager->RaiseEvent(GameEventType::PlayerDied); }
void GameplayDebugPopup::SetSpeedX2() { _timeScaleController->DoubleSpeed(); }
void GameplayDebugPopup::SetNormalSpeed() { _timeScaleController->ResetSpeed(); }

}  // namespace run
