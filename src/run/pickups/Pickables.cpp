// The kinds of pickable, each with what taking it does.

#include "engine/graphics/SpriteRenderer.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/GameEvents.h"
#include "run/core/IExperienceManager.h"
#include "run/core/ISoundManager.h"
#include "run/core/RunState.h"
#include "run/core/Screens.h"
#include "run/core/Settings.h"
#include "run/pickups/PickableItem.h"

namespace run {
namespace {

// Adds the point before raising the event, so a listener that reads the health is called after the
// addition.
class PickableHp final : public PickableItem {
  void OnPickup() override {
    _playerHealth->AddHealthPoints(1);
    _eventManager->RaiseEvent(GameEventType::PickupHp);
  }

  Lazy<IPlayerHealth> _playerHealth;
  Injected<IGameEventManager> _eventManager;

  REFLECT(PickableHp, PickableItem, _playerHealth, _eventManager)
};

// Holds no frenzy logic of its own. It raises the start event at each pickup without asking
// whether a frenzy is running, unlike PickableStarRush, so a repeated start is left to the
// listeners.
class PickableFrenzy final : public PickableItem {
  void OnPickup() override { _eventManager->RaiseEvent(GameEventType::FrenzyStart); }

  Injected<IGameEventManager> _eventManager;

  REFLECT(PickableFrenzy, PickableItem, _eventManager)
};

class PickableSuperCharge final : public PickableItem {
  // The event is the whole effect: no amount travels with it, so whoever listens decides what the
  // pickup is worth.
  void OnPickup() override { _eventManager->RaiseEvent(GameEventType::PickupSuperCharge); }

  Injected<IGameEventManager> _eventManager;

  REFLECT(PickableSuperCharge, PickableItem, _eventManager)
};

/// Worth one kill.
class PickableXp final : public PickableItem {
  // No amount is passed. The experience manager decides how many points this makes, so the item
  // has no worth of its own to tune.
  void OnPickup() override { _experienceManager->AddPointsOnEnemyDeath(Vec3(0), kWhite); }

  Injected<IExperienceManager> _experienceManager;

  REFLECT(PickableXp, PickableItem, _experienceManager)
};

/// Does not prolong a star rush that is running.
class PickableStarRush final : public PickableItem {
  void OnPickup() override {
    // With a rush running, nothing is raised and nothing is kept for later, so that pickup has no
    // effect.
    if (!_playerStates->IsStarRushActivated()) _eventManager->RaiseEvent(GameEventType::StarRushStart);
  }

  Injected<IGameEventManager> _eventManager;
  Injected<IPlayerStates> _playerStates;

  REFLECT(PickableStarRush, PickableItem, _eventManager, _playerStates)
};

/// Worth a share of the stage's prize, and at least 1.
class PickableCoin final : public PickableItem {
  void OnPickup() override {
    const auto prize = static_cast<float>(_settingsManager->GetCurrentLevelMetaData().MoneyReward);
    // Rounds up, then lifts to 1. With the default share of 0.1, a prize of 25 gives 2.5 and so 3
    // coins, while a prize of 0 still gives 1.
    const int amount = std::max(1, CeilToInt(_valueMultiplier * prize));
    _rewardsInventory->AddMoney(amount);
    // The burst does not grow with the amount: a single coin shows one particle, and 3 or 50 coins
    // both show _particleCount.
    _coinParticlesManager->Play(Owner().Position(), amount == 1 ? 1 : _particleCount);
    _soundManager->PlaySound(_soundType);
  }

  float _valueMultiplier = 0.1f;
  int _particleCount = 4;
  GameSoundType _soundType = GameSoundType::CoinPickup;
  Injected<ICoinParticlesManager> _coinParticlesManager;
  Injected<IRewardsInventory> _rewardsInventory;
  Injected<ISettingsManager> _settingsManager;
  Injected<ISoundManager> _soundManager;

  REFLECT(PickableCoin, PickableItem, _valueMultiplier, _particleCount, _soundType, _coinParticlesManager,
          _rewardsInventory, _settingsManager, _soundManager)
};

class PickableSkilltree final : public PickableItem {
  // Unlike the coin's, this amount is passed on as it is set, neither scaled by the stage nor
  // raised to at least 1.
  void OnPickup() override { _rewardsInventory->AddSkillTree(_amount); }

  int _amount = 1;
  Injected<IRewardsInventory> _rewardsInventory;

  REFLECT(PickableSkilltree, PickableItem, _amount, _rewardsInventory)
};

class PickableHeroShard final : public PickableItem {
  void OnPickup() override { _rewardsInventory->AddHeroShards(_amount); }

  int _amount = 1;
  Injected<IRewardsInventory> _rewardsInventory;

  REFLECT(PickableHeroShard, PickableItem, _amount, _rewardsInventory)
};

/// Shows a weapon, and gives it to a hero who lacks it. It has no pool: a formation's template holds it.
class PickableWeapon final : public PickableItem {
  void OnEnable() override {
    // This override replaces the base handler, so the base has to be called for the item to start
    // its new life untaken.
    PickableItem::OnEnable();
    // Without data for the type, the renderer keeps the sprite it already had.
    if (const WeaponDataSO* data = _weaponDatabase->GetWeaponData(_weaponType))
      _spriteRenderer->SetSprite(data->Icon());
  }

  void OnPickup() override {
    // A hero who has the weapon gets nothing in its place.
    if (!_playerWeaponsManager->IsWeaponAdded(_weaponType)) _playerWeaponsManager->AddWeapon(_weaponType);
  }

  WeaponType _weaponType = WeaponType::None;
  Ref<SpriteRenderer> _spriteRenderer;
  Lazy<IPlayerWeaponsManager> _playerWeaponsManager;
  Injected<IWeaponDatabase> _weaponDatabase;

  REFLECT(PickableWeapon, PickableItem, _weaponType, _spriteRenderer, _playerWeaponsManager, _weaponDatabase)
};

}  // namespace

// The classes sit in an unnamed namespace, so no other file can name them. A new kind needs its
// line here too.
REGISTER(PickableHp)
REGISTER(PickableFrenzy)
REGISTER(PickableSuperCharge)
REGISTER(PickableXp)
REGISTER(PickableStarRush)
REGISTER(PickableCoin)
REGISTER(PickableSkilltree)
REGISTER(PickableHeroShard)
REGISTER(PickableWeapon)

}  // namespace run
