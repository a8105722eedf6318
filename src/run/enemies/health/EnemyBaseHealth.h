#pragma once

#include "run/core/Damage.h"
#include "run/core/ISoundManager.h"
#include "run/core/Pools.h"
#include "run/core/RunState.h"
#include "run/effects/ParticlesManager.h"

namespace engine {
class WorldText;
}

namespace run {

/// Health that can run out. It is never below 0, and each life ends in one death at most: `Died`, the sound, the
/// rewards and notifications of `OnDeath`, and then the removal.
class EnemyBaseHealth : public Component, public IDamageable {
 public:
  /// After each hit on the living.
  Event<> TakenDamage;
  Event<> Died;

  std::string GetId() const override { return _uniqueId; }
  bool IsDamageable() const override { return !_isDead; }
  bool IsImmuneToPenetration() const override { return _isImmuneToPenetration; }
  TargetPriority GetTargetPriority() const override { return _targetPriority; }
  Vec3 GetPosition() const override { return Owner().Position(); }
  void TakeDamage(int damage) override;

  virtual int CurrentHealth() const { return _currentHealth; }
  virtual int MaxHealth() const { return _maxHealth; }
  bool IsKilledBy(int damage) const { return !_isDead && EffectiveDamage(damage) >= _currentHealth; }

  void ResetHealth() { _currentHealth = _maxHealth; }
  /// Back to full health, alive or not.
  virtual void Revive();
  virtual void Disable() { Owner().SetActive(false); }

 protected:
  /// Begins a life. Nothing of an earlier one is left: not its id, its death or a removal that was still to come.
  void InitHealth(int maxHealth);
  virtual void InitMaxHealth(int value) { _maxHealth = value; }
  virtual void UpdateText();
  virtual void OnDamageTaken(int damage);
  virtual void Die();
  virtual void OnDeath();
  virtual void EmitDeathParticle();
  virtual void DisableOnDeath();

  TargetPriority _targetPriority = TargetPriority::Normal;
  Ref<WorldText> _txtHealth;
  /// Every hit takes exactly 1.
  bool _isHealthMaxHits = false;
  int _initialHealth = 1;
  bool _disableOnDeath = true;
  float _delayDisable = 0;
  bool _toCountKill = true;
  bool _isImmuneToPenetration = false;
  bool _toEmitParicleOnDeath = false;
  ParticleType _particleDeath = ParticleType::None;
  bool _playSoundOnHit = false;
  GameSoundType _soundTypeHit = GameSoundType::None;
  bool _playSoundOnDeath = false;
  GameSoundType _soundTypeDeath = GameSoundType::None;
  Injected<IKillCounter> _killCounter;
  Injected<ISoundManager> _soundManager;

  int _maxHealth = 0;
  int _currentHealth = 0;
  bool _isDead = false;

 private:
  int EffectiveDamage(int damage) const { return _isHealthMaxHits ? 1 : HitDamage(damage); }

  std::string _uniqueId;
  JobHandle _removal;

  REFLECT(EnemyBaseHealth, Component, TakenDamage, Died, _targetPriority, _txtHealth, _isHealthMaxHits, _initialHealth,
          _disableOnDeath, _delayDisable, _toCountKill, _isImmuneToPenetration, _toEmitParicleOnDeath, _particleDeath,
          _playSoundOnHit, _soundTypeHit, _playSoundOnDeath, _soundTypeDeath, _killCounter, _soundManager, Revive)
};

/// An enemy that pools can hand out and formations can lead.
class PoolableEnemyHealth : public EnemyBaseHealth, public IPoolableEnemy {
 public:
  Signal<IPoolableEnemy&>& DiedEvent() override { return _diedEvent; }
  void SetPosition(Vec3 position) override { Owner().SetPosition(position); }
  void Disable() override { EnemyBaseHealth::Disable(); }
  void SetRootParent() override { Owner().SetParent(nullptr); }
  GameObject& SceneObject() const override { return Owner(); }

 private:
  Signal<IPoolableEnemy&> _diedEvent;
};

}  // namespace run
