#pragma once

#include "progress/weapons/WeaponType.h"
#include "run/Run.h"

/// The hero. Its health, weapons, transform and jump are bound once it has spawned: what lives in the scene from the
/// start holds those through `Lazy`.
namespace run {

class Weapon;

class GameplayProperties final : public Object {
 public:
  Reactive<bool>& IsPlayerJumping() { return _isPlayerJumping; }

 private:
  Reactive<bool> _isPlayerJumping;
};

class IPlayerSpawner {
 public:
  virtual ~IPlayerSpawner() = default;
  virtual bool IsPlayerSpawned() const = 0;
};

/// The point that the finger drags and the hero follows.
class IPlayerMovementTarget {
 public:
  virtual ~IPlayerMovementTarget() = default;
  virtual Reactive<bool>& IsMovementDisabled() = 0;
  virtual Vec3 CurrentPosition() const = 0;
};

class IPlayerHealth {
 public:
  virtual ~IPlayerHealth() = default;
  virtual int CurrentHealth() const = 0;
  virtual int CurrentMaxHealth() const = 0;
  virtual Vec3 CurrentPosition() const = 0;
  virtual Signal<>& TakenDamage() = 0;
  virtual Signal<>& Died() = 0;
  virtual Signal<>& HealthChanged() = 0;

  virtual void TakeDamage(int damage) = 0;
  /// Adds to the current health too.
  virtual void IncreaseMaxHealth(int amount) = 0;
  /// Heals a share of the maximum.
  virtual void RecoverHealth(float percent) = 0;
  /// May pass the maximum.
  virtual void AddHealthPoints(int amount) = 0;
  virtual void DisableDeath() = 0;
};

class IPlayerWeaponsManager {
 public:
  virtual ~IPlayerWeaponsManager() = default;
  virtual Reactive<bool>& IsWeaponsDisabled() = 0;
  virtual Reactive<bool>& IsAutoShootEnabled() = 0;
  virtual Signal<Weapon&>& WeaponAdded() = 0;

  virtual void AddWeapon(WeaponType weaponType) = 0;
  virtual bool IsWeaponAdded(WeaponType weaponType) const = 0;
  /// Null for one that is not owned.
  virtual Weapon* GetWeapon(WeaponType weaponType) const = 0;
  virtual Weapon* GetSuperWeapon() const = 0;
  /// In the order in which they were added.
  virtual std::vector<Weapon*> GetAllWeapons() const = 0;
  virtual bool IsReachedMaxWeapons() const = 0;
};

class IPlayerTransform {
 public:
  virtual ~IPlayerTransform() = default;
  virtual void ResetRotation() = 0;
  /// Keeps its place in the world; null puts it back at the top of the scene.
  virtual void SetParent(GameObject* parent) = 0;
  /// The height is ignored.
  virtual void SetPosition(Vec3 position) = 0;
  virtual void LaunchToPosition(Vec3 position) = 0;
};

class IPlayerJump {
 public:
  virtual ~IPlayerJump() = default;
  virtual void Jump() = 0;
};

/// Something that the hero acts on by touching it. It is asked at every tick of the touch.
class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual bool IsInteractable() const = 0;
  virtual void OnInteractWithPlayer() = 0;
};

}  // namespace run
