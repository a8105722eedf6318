/*
 * Holds the hero's hearts and decides which hits count. On start it works out the maximum and
 * fills up to it, then listens for the star rush and section events that switch invulnerability
 * and for the revive that gives hearts back. A hit that gets through tells its listeners before
 * death is checked, while healing and added hearts go through SetHealth.
 */
#include "run/hero/PlayerHealth.h"

#include "foundation/publisher/Marlinth.h"
#include "progress/gamedata/GameData.h"
#include "progress/skills/SkillTreeManager.h"
#include "progress/stages/SectionLayoutSO.h"
#include "run/core/GameClock.h"

namespace run {

REGISTER(PlayerHealth)

void PlayerHealth::OnStart() {
  UpdateMaxHealth();
  SetHealth(_currentMaxHealth);
  _eventManager->RegisterListener(GameEventType::StarRushStart, this, &PlayerHealth::OnStarRushStart);
  _eventManager->RegisterListener(GameEventType::StarRushEnd, this, &PlayerHealth::OnStarRushEnd);
  _eventManager->RegisterListener(GameEventType::SectionStarted, this, &PlayerHealth::OnSectionStarted);
  _eventManager->RegisterListener(GameEventType::ReviveClaimed, this, [this] { AddHealthPoints(_initialHealth); });
}

void PlayerHealth::UpdateMaxHealth() {
  const SkillTreeManager* skillTree = SkillTreeManager::Instance();
  _currentMaxHealth = _initialHealth + (skillTree ? skillTree->GetAddedHp() : 0);
}

bool PlayerHealth::IsInvulnerable() const {
  // With the preset of 1 second, a hit at game time 12 blocks others until 13, and one at exactly
  // 13 counts.
  return _isInvulnerableByEffect || _isInvulnerableBySection || _gameplayProperties->IsPlayerJumping().Value() ||
         GameClock::CurrentGameTime() - _lastHitTime < _invulnerabilityTime;
}

void PlayerHealth::TakeDamage(int damage) {
  // At 0 health hits are ignored, unless death is disabled: then they still go through and are
  // reported, and Die puts the health back to 0.
  if (IsInvulnerable() || (_currentHealth == 0 && !_isDeathDisabled)) return;
  _currentHealth -= damage;
  _lastHitTime = GameClock::CurrentGameTime();
  _takenDamage();
  _healthChanged();
  _eventManager->RaiseEvent(GameEventType::PlayerTakenDamage);
  ReportHit();
  if (_currentHealth <= 0) Die();
  // Drawn after Die, so the label shows 0 and not a negative number.
  RefreshLabel();
}

void PlayerHealth::IncreaseMaxHealth(int amount) {
  _currentMaxHealth += amount;
  // The added hearts come filled: 2 of 3 with an amount of 1 becomes 3 of 4.
  AddHealthPoints(amount);
}

void PlayerHealth::RecoverHealth(float percent) {
  // Heals at least one heart: 0.1 of a maximum of 3 is 0.3, which rounds to 0 and is raised to 1.
  const int amount = std::max(1, RoundToInt(static_cast<float>(_currentMaxHealth) * percent));
  const int healed = std::min(_currentMaxHealth, SaturatingAdd(_currentHealth, amount));
  // Hearts collected beyond the maximum are kept.
  SetHealth(std::max(_currentHealth, healed));
}

void PlayerHealth::AddHealthPoints(int amount) { SetHealth(_currentHealth + amount); }

void PlayerHealth::OnStarRushStart() {
  _isInvulnerableByEffect = true;
  // An end still pending from an earlier rush would otherwise cut off the protection of this one.
  GameClock::CancelInvoke(_endOfEffect);
}

void PlayerHealth::OnStarRushEnd() {
  _endOfEffect = GameClock::InvokeByGameTimer(this, _delayDisableInvulnerabilityAfterStarRush,
                                              [this] { _isInvulnerableByEffect = false; });
}

void PlayerHealth::OnSectionStarted() {
  _isInvulnerableBySection = _sectionManager->GetCurrentSectionData().IsPlayerInvulnerable();
}

void PlayerHealth::SetHealth(int health) {
  _currentHealth = health;
  _healthChanged();
  RefreshLabel();
}

void PlayerHealth::ReportHit() const {
  Marlinth::TrackCustomEvent("player_taken_damage",
                             {{"stage_selected", std::to_string(GameData::Stage_Selected())},
                              {"progression", fmt::format("{}", _sectionManager->GetCurrentProgression())}});
}

void PlayerHealth::Die() {
  _currentHealth = 0;
  if (_isDeathDisabled) return;
  _died();
  _eventManager->RaiseEvent(GameEventType::PlayerDied);
}

void PlayerHealth::RefreshLabel() { _txtHealth->SetText(std::to_string(_currentHealth)); }

}  // namespace run
