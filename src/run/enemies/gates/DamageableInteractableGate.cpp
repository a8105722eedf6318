/*
 * Runs the gates that trade a value for a weapon stat. Init sizes the bar, picks the starting
 * value and draws it; each filled bar then raises the value, caps it and redraws. When the hero
 * takes the gate, the subclass turns the value into a stat change for the stats manager. The
 * subclasses read the weapon set by Init, so Init has to come before the rest.
 */
#include "run/enemies/gates/DamageableInteractableGate.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/WorldText.h"
#include "foundation/helpers/BetterRandom.h"
#include "progress/features/FeaturesSettings.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/IStatsManager.h"
#include "run/enemies/health/InfiniteHealth.h"

namespace run {

REGISTER(DamageableGateAmount)
REGISTER(DamageableGateFirerate)
REGISTER(DamageableGateDamage)

void DamageableInteractableGate::OnCreate() {
  // The normal look is kept because a gate that starts negative must get it back once its value
  // climbs to 0.
  _originalGateSprite = _imgGate->GetSprite();
  _originalGateColor = _imgGate->GetColor();
  _originalTxtColor = _txtValue->GetColor();
  _health->Filled.Subscribe(this, &DamageableInteractableGate::OnHealthFilled);
}

void DamageableInteractableGate::Init(const WeaponDataSO& weaponData, const EnemySpawnData& spawnData) {
  _weaponData = &weaponData;
  _health->SetMaxHealth(TruncateToInt(_healthMultiplier * static_cast<float>(spawnData.Health)));
  _indicationMax->SetActive(false);
  // The weapon must be set by now, since starting values may depend on its current stats.
  InitValue(FeaturesSettings::CanUseFeature(_featureId) && BetterRandom::Chance(_chanceStartNegative));
  _imgWeapon->SetSprite(weaponData.Icon());
  UpdateDisplay();
}

void DamageableInteractableGate::ApplyInteractionAction() { _statsManager->AddStats({GetStatToAdd()}); }

void DamageableInteractableGate::OnHealthFilled() {
  IncreaseValue();
  // Capping before the redraw keeps a value above the cap off the gate: with a cap of 12 and steps
  // of 5, 10 becomes 15 and is shown as 12.
  CapValue();
  UpdateDisplay();
}

void DamageableInteractableGate::CapValue() {
  if (_currentValue < _valueCap) return;
  _currentValue = _valueCap;
  _indicationMax->SetActive(true);
  _health->SetDamageable(false);
}

void DamageableInteractableGate::UpdateDisplay() {
  UpdateValueDisplay();
  UpdateGateVisuals();
}

void DamageableInteractableGate::UpdateValueDisplay() {
  // A sign in front of any value but a negative one: "+0" too.
  _txtValue->SetText(fmt::format("{:+g}{}", _currentValue, IsPercentage() ? "%" : ""));
}

void DamageableInteractableGate::UpdateGateVisuals() {
  const Color textColor = IsHarmful() ? _minusTxtColor : _originalTxtColor;
  _txtValue->SetColor(textColor);
  _txtTitle->SetColor(textColor);
  const Color gateColor = IsHarmful() ? _minusGateColor : _originalGateColor;
  _imgGate->SetSprite(IsHarmful() ? _minusGateSprite : _originalGateSprite);
  _imgGate->SetColor(gateColor);
  for (SpriteRenderer* post : _posts) post->SetColor(gateColor);
}

void DamageableGateAmount::InitValue(bool startsNegative) {
  const int amount = _statsManager->GetAmountPerShot(*_weaponData);
  _currentValue = static_cast<float>(startsNegative ? CalculateLowestPossibleValue(amount) : _startingValue);
}

StatData DamageableGateAmount::GetStatToAdd() const {
  return {_weaponData->WeaponType(), WeaponStatType::AmountPerShot, CalculateFinalValue()};
}

int DamageableGateAmount::CalculateLowestPossibleValue(int amountPerShot) const {
  // A weapon with 5 a shot can spare 4, so a setting of -20 starts at -4. With 1 a shot the result
  // is 0, and the gate is not harmful after all.
  return -std::min(std::abs(_startingValueNegative), GetMinValueBasedOnShotAmount(amountPerShot));
}

float DamageableGateAmount::CalculateFinalValue() const {
  // The amount is read again when the stat is asked for: a gate showing -4 takes only 2 if the
  // weapon is down to 3 by then.
  const int amount = _statsManager->GetAmountPerShot(*_weaponData);
  // Another gate may have taken some since this one appeared.
  return amount > 0 ? std::max(_currentValue, static_cast<float>(-GetMinValueBasedOnShotAmount(amount))) : 0;
}

void DamageableGateFirerate::InitValue(bool startsNegative) {
  _currentValue = static_cast<float>(startsNegative ? _startingValueNegative : _startingValue);
}

StatData DamageableGateFirerate::GetStatToAdd() const {
  // The sign flips because a shorter reload is the gain: 5 becomes -0.05, and -20 becomes +0.2.
  return {_weaponData->WeaponType(), WeaponStatType::ReloadDuration, -_currentValue * 0.01f};
}

void DamageableGateDamage::InitValue(bool startsNegative) {
  // Must come first, as IsPercentage() reads it. It is not refreshed later, so a gate stays in
  // points or in per cent for good.
  _currentWeaponDamage = GetReferenceDamage();
  const int percent = startsNegative ? _startingValueNegativePercentage : _startingValuePercentage;
  const int points = startsNegative ? _startingValueNegative : _startingValue;
  // Points stop where one point of damage is left: at damage 5, -20 becomes -4. At 0 or 1 the
  // lowest start is 0.
  _currentValue =
      static_cast<float>(IsPercentage() ? percent : std::max(points, std::min(1 - _currentWeaponDamage, 0)));
}

StatData DamageableGateDamage::GetStatToAdd() const {
  const auto damage = static_cast<float>(std::max(_currentWeaponDamage, 1));
  // Both forms end up as a share. At damage 5, -4 points give 1 / 5 - 1 = -0.8; -20 per cent gives
  // -0.2.
  const float added = IsPercentage() ? _currentValue * 0.01f : (damage + std::trunc(_currentValue)) / damage - 1;
  // Shares add up on the weapon's base damage, so after other bad gates this one could still take the last point.
  const WeaponType type = _weaponData->MetaWeaponTypeDmg();
  const float factor = std::max(1 + _statsManager->GetStatValue(type, WeaponStatType::Damage, 0), 0.f);
  // One point of current damage, as a share of the base, is held back. With a factor of 1.5 and a
  // damage of 6, a point is worth 0.25, so at most 1.25 can be taken.
  const float spare = factor - factor / static_cast<float>(std::max(GetReferenceDamage(), 1));
  return {type, WeaponStatType::Damage, std::max(added, -spare)};
}

int DamageableGateDamage::GetReferenceDamage() const {
  const WeaponType type = _weaponData->MetaWeaponTypeDmg();
  // The damage stat may belong to another weapon type, whose data is then looked up; without data
  // the damage counts as 0.
  const WeaponDataSO* data = type == _weaponData->WeaponType() ? _weaponData : WeaponDataSO::NaiveGetWeaponData(type);
  switch (data ? data->DamageType() : SkillDamageType::Other) {
    case SkillDamageType::Projectile:
      return _statsManager->GetProjectileDamage(type).Damage.Value;
    case SkillDamageType::Area:
      return _statsManager->GetAoeDamage(type).Damage.Value;
    case SkillDamageType::Other:
      break;
  }
  return 0;
}

}  // namespace run
