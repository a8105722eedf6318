/*
 * Runs a stage from the first touch to its result, driven by events. Spawner reports and stack
 * rush results lead to EndSection, which moves on to the next section; deaths lead to DecideLoss,
 * and the end of the post-boss minigame to WinGame. Both results pass through TryEndRun, which
 * lets the run end once. Delayed section ends carry the index they were scheduled for, so late
 * ones can be told apart.
 */
#include "run/stage/GameplayManager.h"

#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/IInputDetector.h"
#include "run/core/Screens.h"
#include "run/core/Settings.h"
#include "run/stage/RunAnalytics.h"

namespace run {

using enum GameEventType;

REGISTER(GameplayManager)

void GameplayManager::OnCreate() {
  const LevelLayoutSO* level = _settingsManager->GetCurrentLevelSettings();
  if (level) _sections = level->SectionLayouts();
  // Null entries go first, since the rest of the class dereferences sections without a check.
  std::erase(_sections, nullptr);
  if (_sections.empty()) {
    Log::Error("No level settings found: {}",
               level ? fmt::format("{} has no _sectionLayouts, so the stage plays nothing", level->Path())
                     : std::string("data/LevelList gives no stage"));
  }
  for (const SectionLayoutSO* section : _sections) {
    if (section->ToDisplayProgress()) _stageDuration += section->Duration();
  }
}

void GameplayManager::OnStart() {
  const auto on = [this](GameEventType type, auto handler) { _eventManager->RegisterListener(type, this, handler); };
  on(PlayerDied, &GameplayManager::OnPlayerDown);
  on(ReviveSkipped, &GameplayManager::OnPlayerDown);
  on(LayoutsSpawnFinished, [this] { OnSectionCondition(SectionEndCondition::FinishSpawn); });
  on(AllLayoutsDisabled, [this] { OnSectionCondition(SectionEndCondition::AllLayoutsDisabled); });
  on(FrenzyStart, &GameplayManager::OnFrenzyStart);
  on(StarRushStart, &GameplayManager::OnStarRushStart);
  on(PostBossMinigameEnded, &GameplayManager::WinGame);
  on(StackRushFailed, &GameplayManager::OnStackRushEnded);
  on(StackRushSucceed, &GameplayManager::OnStackRushEnded);
  // Without sections the touch is not listened for, so the stage does not start.
  if (!_sections.empty()) _inputDetector->InputStarted().Subscribe(this, &GameplayManager::StartStage);

  RunAnalytics::UpdateContext(*this);
  RunAnalytics::ReportStart();
}

void GameplayManager::StartStage() {
  _inputDetector->InputStarted().Unsubscribe(this);
  // Set before the events, so listeners that ask for the section's start get the new one.
  _sectionStartTime = _laneManager->GetCurrentDistance();
  _eventManager->RaiseEvent(StageStarted);
  _eventManager->RaiseEvent(SectionStarted);
}

const SectionLayoutSO& GameplayManager::GetCurrentSectionData() const {
  return _sections.empty() ? _noSection : *_sections[_currentSection];
}

// Distance travelled by the normal lane since the section began; it is compared with section
// durations as if it were time.
float GameplayManager::SectionDistance() const { return _laneManager->GetCurrentDistance() - _sectionStartTime; }

// With 30 elapsed, 15 into the current section and a stage of 60, this gives 0.75.
float GameplayManager::GetCurrentProgression() const {
  return Clamp01((_completedSectionsElapsedTime + SectionDistance()) / _stageDuration);
}

// Not clamped: 12 into a section of 10 gives 1.2. A section without duration counts as complete.
float GameplayManager::GetCurrentSectionProgression() const {
  const float duration = GetCurrentSectionData().Duration();
  return duration > 0 ? SectionDistance() / duration : 1;
}

// A share, not a percentage: 3 kills of 4 enemies give 0.75.
float GameplayManager::GetKillPercent() const {
  return _enemiesCounter > 0 ? static_cast<float>(_kills) / static_cast<float>(_enemiesCounter) : 0;
}

void GameplayManager::AddMoney(int amount) {
  _gainedMoney = SaturatingAdd(_gainedMoney, amount);
  _onMoneyChanged();
}

void GameplayManager::AddCards(WeaponType weaponType, int amount) {
  int& cards = _gainedCards[weaponType];
  cards = SaturatingAdd(cards, amount);
}

void GameplayManager::OnSectionCondition(SectionEndCondition condition) {
  const SectionLayoutSO& section = GetCurrentSectionData();
  if (section.EndCondition() != condition) return;
  // The spawner reports from inside its walk over the lists that the next section replaces, so always wait a little.
  const float delay = std::max(section.DelayEnd(), Time::kFixedStep / 2);
  GameClock::InvokeByGameTimer(this, delay, [this, index = _currentSection] { EndSection(index); });
}

void GameplayManager::EndSection(int section) {
  // A section can be reported more than once, by its end condition and by a stack rush. Ending
  // section 2 sets _endedSections to 3, so a second call for 2 stops here.
  if (section < _endedSections || _isFinished) return;
  _endedSections = section + 1;

  const SectionLayoutSO& data = GetCurrentSectionData();
  if (_isStarRushActivated) EndStarRush();
  // The last section raises no SectionEnded and stays current; the run then ends through WinGame
  // or a loss.
  if (IsLastBossSection()) return;

  if (data.ToDisplayProgress()) _completedSectionsElapsedTime += data.Duration();
  _eventManager->RaiseEvent(SectionEnded);
  ++_currentSection;
  _sectionStartTime = _laneManager->GetCurrentDistance();
  _eventManager->RaiseEvent(SectionStarted);
  RunAnalytics::UpdateContext(*this);
}

void GameplayManager::OnStackRushEnded() {
  GameClock::Pause();
  Delay(this, _delayStackRushContinueOnEnd, [this, index = _currentSection] { ContinueAfterStackRush(index); });
}

void GameplayManager::ContinueAfterStackRush(int section) {
  const bool isUnderPopup = _screenManager->IsPausingGame();
  // A popup that pauses the game keeps the clock stopped, but the section ends all the same.
  if (!isUnderPopup && !_isFinished) GameClock::Resume();
  EndSection(section);
}

void GameplayManager::OnFrenzyStart() {
  // A new frenzy replaces the pending end, so it lasts its full time from now.
  _coroutineFrenzyEnd.Cancel();
  _coroutineFrenzyEnd =
      GameClock::InvokeByGameTimer(this, _durationFrenzy, [this] { _eventManager->RaiseEvent(FrenzyEnd); });
}

void GameplayManager::OnStarRushStart() {
  _isStarRushActivated = true;
  _coroutineStarRush.Cancel();
  _coroutineStarRush = GameClock::InvokeByGameTimer(this, _durationStarRush, [this] { EndStarRush(); });
}

void GameplayManager::EndStarRush() {
  // A section's end can come before the timer; without the cancel, StarRushEnd would be raised
  // again and TreadmillMovement would slow down twice.
  _coroutineStarRush.Cancel();
  _isStarRushActivated = false;
  _eventManager->RaiseEvent(StarRushEnd);
}

void GameplayManager::OnPlayerDown() {
  GameClock::InvokeByGameTimer(this, _delayEndGame, [this] { DecideLoss(); });
}

void GameplayManager::DecideLoss() {
  if (_isFinished) return;
  // The first death offers a revive. ReviveSkipped then comes back here after the delay, finds the
  // offer used and ends the run.
  if (!std::exchange(_reviveScreenUsed, true)) {
    _reviveScreen->StartShow();
  } else if (TryEndRun(false)) {
    _loseScreen->StartShow();
  }
}

void GameplayManager::WinGame() {
  if (TryEndRun(true)) _winScreen->StartShow();
}

bool GameplayManager::TryEndRun(bool isWon) {
  if (_isFinished || _postBossMinigameManager->IsActive()) return false;
  // Set before the events, so a handler that tries to end the run again gets false.
  _isFinished = true;
  GameClock::Pause();

  const float score = isWon ? 1 : GetCurrentProgression();
  GiveRewards(score);
  _eventManager->RaiseEvent(StageEnded);
  _eventManager->RaiseEvent(isWon ? GameWon : GameLost);
  RunAnalytics::ReportEnd(isWon, score);
  return true;
}

// Pays by progress: at 0.4, a reward of 100 money gives 40. Shares that round to zero are left
// out, so they cause no money signal and no empty card entry.
void GameplayManager::GiveRewards(float ratio) {
  const StageMetaData& stage = _settingsManager->GetCurrentLevelMetaData();
  const auto share = [ratio](int amount) { return RoundToInt(static_cast<float>(amount) * ratio); };
  if (const int money = share(stage.MoneyReward); money != 0) AddMoney(money);
  for (const StageCardReward& reward : stage.CardsReward) {
    if (const int cards = share(reward.Amount); cards > 0) AddCards(reward.CardType, cards);
  }
}

}  // namespace run
