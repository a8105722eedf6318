/*
 * Keeps a streak alive while kills come within a cooldown, and shows it from the second kill on. A
 * milestone puts its coins in a queue, and a delayed job pays them out with a particle effect. The
 * end of the stage pays what is still queued, without waiting for those jobs.
 */
#include "run/hud/KillStreakDisplay.h"

#include "engine/ui/Ui.h"
#include "foundation/helpers/TextHelpers.h"
#include "run/core/GameEvents.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "run/core/Settings.h"

namespace run {

REGISTER(KillStreakDisplay)

void KillStreakDisplay::OnStart() {
  _parent->SetActive(false);
  _gameEventManager->RegisterListener(GameEventType::EnemyKilled, this, &KillStreakDisplay::OnEnemyKilled);
  _gameEventManager->RegisterListener(GameEventType::StageEnded, this, &KillStreakDisplay::PayAllRewards);
}

void KillStreakDisplay::OnEnemyKilled() {
  ++_counter;
  _lastKillTime = GameClock::CurrentGameTime();
  // Each kill opens a fresh cooldown, so air time from before it must not lengthen the new one.
  _pauseTime = 0;
  RegisterListener();
  if (_counter == 1) return;

  _txtValue->SetText(fmt::format("{}x", _counter));
  if (_counter == 2) {
    _parent->SetActive(true);
    Started();
  } else {
    Increased();
    _counterIncreased(_counter);
    CheckMilestones();
  }
}

void KillStreakDisplay::CheckMilestones() {
  const auto milestone = std::find_if(_milestones.begin(), _milestones.end(),
                                      [this](const KillStreaMilestone& each) { return each.Amount == _counter; });
  if (milestone == _milestones.end()) return;
  const auto prize = static_cast<float>(_settingsManager->GetCurrentLevelMetaData().MoneyReward);
  // A stage prize of 200 and a ratio of 0.25 give 50 coins.
  const int coins = RoundToInt(prize * milestone->StageMoneyRewardRatio);
  // A share that rounds to nothing gets no banner.
  if (coins == 0) return;

  // A banner that is still up makes its entrance again.
  _parentRewardIndication->SetActive(false);
  _parentRewardIndication->SetActive(true);
  _txtRewardTitle->SetText(fmt::format("{}x Streak", milestone->Amount));
  _txtRewardValue->SetText(TextHelpers::NumberToText(coins));
  _queueReward.push_back(coins);
  GameClock::InvokeByGameTimer(this, _delayPlayParticle, [this] { PayOldestReward(); });
}

void KillStreakDisplay::PayOldestReward() {
  // The delayed jobs still run after PayAllRewards has emptied the queue, and must then do
  // nothing.
  if (_queueReward.empty()) return;
  const int coins = _queueReward.front();
  _queueReward.pop_front();
  _rewardsInventory->AddMoney(coins);
  _coinParticlesManager->PlayUI(_originCoinParticle->Position());
}

void KillStreakDisplay::PayAllRewards() {
  while (!_queueReward.empty()) PayOldestReward();
}

void KillStreakDisplay::OnGameTimeUpdated(float currentTime) {
  if (_gameplayProperties->IsPlayerJumping().Value()) {
    // Air time is gathered here and taken off below, so the bar stands still during a jump.
    _pauseTime += Time::kFixedStep;
    return;
  }
  // With a cooldown of 2, a kill at 10 and 1 second in the air, time 12.5 gives 1.5 / 2 = 0.75,
  // and the bar shows 0.25.
  const float spent = Clamp01((currentTime - _lastKillTime - _pauseTime) / _cooldownDuration);
  _slider->SetValue(1 - spent);
  if (spent < 1) return;

  _counter = 0;
  _parent->SetActive(false);
  UnregisterListener();
  Ended();
}

}  // namespace run
