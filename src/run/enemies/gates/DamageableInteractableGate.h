#pragma once

#include "progress/weapons/Stats.h"
#include "run/core/Formation.h"
#include "run/enemies/gates/InteractableGate.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace progress {
class WeaponDataSO;
}

namespace run {

class InfiniteHealth;
class IStatsManager;

/// A gate that changes one stat of one weapon. Its value, which may start below 0, grows each time that shots fill its
/// bar, up to a cap.
class DamageableInteractableGate : public InteractableGate {
 public:
  /// The member's health sizes the bar.
  void Init(const WeaponDataSO& weaponData, const EnemySpawnData& spawnData);
  float CurrentValue() const { return _currentValue; }
  bool IsHarmful() const override { return _currentValue < 0; }
  virtual StatData GetStatToAdd() const = 0;

 protected:
  virtual void InitValue(bool startsNegative) = 0;
  virtual void IncreaseValue() = 0;
  virtual bool IsPercentage() const { return false; }

  Injected<IStatsManager> _statsManager;

  const WeaponDataSO* _weaponData = nullptr;
  float _currentValue = 0;

 private:
  void OnCreate() override;
  void ApplyInteractionAction() override;
  void OnHealthFilled();
  void CapValue();
  void UpdateDisplay();
  void UpdateValueDisplay();
  void UpdateGateVisuals();

  Ref<InfiniteHealth> _health;
  Ref<WorldText> _txtValue;
  Ref<WorldText> _txtTitle;
  Ref<GameObject> _indicationMax;
  Ref<SpriteRenderer> _imgGate;
  Ref<SpriteRenderer> _imgWeapon;
  /// They share the panel's tint.
  std::vector<Ref<SpriteRenderer>> _posts;
  float _healthMultiplier = 1;
  float _valueCap = 10;
  const Sprite* _minusGateSprite = nullptr;
  Color _minusGateColor;
  Color _minusTxtColor;
  /// No gate starts negative before this feature is open.
  std::string _featureId = "feature.negativeGate";
  float _chanceStartNegative = 0.2f;

  const Sprite* _originalGateSprite = nullptr;
  Color _originalGateColor;
  Color _originalTxtColor;

  REFLECT(DamageableInteractableGate, InteractableGate, _statsManager, _health, _txtValue, _txtTitle, _indicationMax,
          _imgGate, _imgWeapon, _posts, _healthMultiplier, _valueCap, _minusGateSprite, _minusGateColor, _minusTxtColor,
          _featureId, _chanceStartNegative)
};

/// Projectiles a shot. It never takes the last one.
class DamageableGateAmount final : public DamageableInteractableGate {
  void InitValue(bool startsNegative) override;
  void IncreaseValue() override { ++_currentValue; }
  StatData GetStatToAdd() const override;
  /// How many the weapon can spare.
  static int GetMinValueBasedOnShotAmount(int amountPerShot) { return std::max(amountPerShot - 1, 0); }
  int CalculateLowestPossibleValue(int amountPerShot) const;
  float CalculateFinalValue() const;

  int _startingValue = 1;
  int _startingValueNegative = -20;

  REFLECT(DamageableGateAmount, DamageableInteractableGate, _startingValue, _startingValueNegative)
};

/// Per cent off the reload.
class DamageableGateFirerate final : public DamageableInteractableGate {
  void InitValue(bool startsNegative) override;
  void IncreaseValue() override { _currentValue += _addedValue; }
  bool IsPercentage() const override { return true; }
  StatData GetStatToAdd() const override;

  float _addedValue = 5;
  int _startingValue = 5;
  int _startingValueNegative = -20;

  REFLECT(DamageableGateFirerate, DamageableInteractableGate, _addedValue, _startingValue, _startingValueNegative)
};

/// Damage: in per cent, or in points for a weak weapon. It never takes the last point.
class DamageableGateDamage final : public DamageableInteractableGate {
  void InitValue(bool startsNegative) override;
  void IncreaseValue() override { _currentValue += static_cast<float>(IsPercentage() ? _precentageToAdd : 1); }
  bool IsPercentage() const override { return _currentWeaponDamage >= _minWeaponDamageToConvertToPercentage; }
  StatData GetStatToAdd() const override;
  int GetReferenceDamage() const;

  int _minWeaponDamageToConvertToPercentage = 10;
  int _precentageToAdd = 10;
  int _startingValue = -2;
  int _startingValuePercentage = -10;
  int _startingValueNegative = -20;
  int _startingValueNegativePercentage = -20;

  int _currentWeaponDamage = 0;

  REFLECT(DamageableGateDamage, DamageableInteractableGate, _minWeaponDamageToConvertToPercentage, _precentageToAdd,
          _startingValue, _startingValuePercentage, _startingValueNegative, _startingValueNegativePercentage)
};

}  // namespace run
