#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "progress/weapons/WeaponLevel.h"
#include "progress/weapons/WeaponStatsSO.h"

namespace engine {
class Sprite;
}

namespace progress {

class RandomUpgradeSO;

/// Everything about one kind of weapon. The asset never changes in play: the player's level and cards are in the save,
/// under the kind's name, which is why the methods that change them are const.
class WeaponDataSO final : public WeaponStatsSO {
 public:
  static constexpr std::array MAIN_WEAPONS{Type::Basic, Type::Bomb, Type::WaveBasicGun, Type::DiamondBasic};
  static constexpr std::array SIDE_WEAPONS{Type::Rocket,     Type::BoxSpawner, Type::Boomerang, Type::Kunai,
                                           Type::HockeyDisc, Type::Uzi,        Type::Lightsaber};
  static constexpr std::array UPGRADEABLE_WEAPONS{
      Type::Basic,     Type::Bomb,  Type::WaveBasicGun, Type::DiamondBasic, Type::Rocket,    Type::BoxSpawner,
      Type::Boomerang, Type::Kunai, Type::HockeyDisc,   Type::Uzi,          Type::Lightsaber};
  static constexpr std::array ALL_WEAPONS{Type::Basic,           Type::Bomb,
                                          Type::BombExplosion,   Type::WaveBasicGun,
                                          Type::DiamondBasic,    Type::Rocket,
                                          Type::RocketExplosion, Type::BoxSpawner,
                                          Type::Boomerang,       Type::Kunai,
                                          Type::HockeyDisc,      Type::Uzi,
                                          Type::Lightsaber,      Type::ElectricBouncingDamage,
                                          Type::Sniper,          Type::DiamondSuper,
                                          Type::BombSuper,       Type::BombSuperExplosion,
                                          Type::WaveSuperGun};
  static constexpr std::string_view DATA_PATH = "Data/Weapons";

  static const std::vector<const WeaponDataSO*>& GetAllWeaponsData();
  /// Null for a kind without an asset.
  static const WeaponDataSO* NaiveGetWeaponData(Type type);
  static const WeaponDataSO* GetWeaponDataByFeatureId(std::string_view featureId);
  static bool TryGetWeaponTypeByFeatureId(std::string_view featureId, Type& type);

  /// A weapon that the feature table does not list is unlocked, at stage 0.
  static bool IsUnlocked(Type type);
  static bool IsLocked(Type type) { return !IsUnlocked(type); }
  static int GetUnlockStage(Type type);
  static std::vector<Type> GetUnlockedWeaponsFromList(std::span<const Type> types);
  static std::vector<Type> GetMainUnlockedWeapons();
  static std::vector<Type> GetSideUnlockedWeapons();
  static std::vector<Type> GetUpgradableUnlockedWeapons();

  /// Gains every level that the cards pay for. Cards for a weapon at its last level are dropped.
  static void AddWeaponCards(Type type, int amount);

  std::string GetKey() const;
  int GetCurrentLevel() const;
  void SetLevel(int level) const;
  int GetCurrentCardsAmount() const;
  void SetCardsAmount(int cards) const;
  bool IsMax() const;
  bool CanLvlUp() const;
  /// Does nothing unless `CanLvlUp`.
  void LevelUp() const;

  /// Null for data without an `_icon`, which is logged the first time it is asked for.
  const Sprite* Icon() const;
  const std::string& DisplayName() const { return _displayName; }
  const Template<GameObject>& WeaponPrefab() const { return _prefabWeapon; }
  float BaseDps() const { return _baseDps; }
  bool IsSuperWeapon() const { return _isSuperWeapon; }
  WeaponTriggerType TriggerType() const { return _triggerType; }
  bool ToShowCooldownIndication() const { return _toShowCooldownIndication; }
  const RandomUpgradeSO* UnlockUpgrade() const { return _unlockUpgrade; }
  const std::vector<WeaponLevel>& UpgradeLevels() const { return _upgradeLevels; }

  /// The rows of the details popup, and whose stat each shows: a rocket's damage is that of its blast.
  bool MetaShowDmg() const { return _metaShowDmg; }
  Type MetaWeaponTypeDmg() const { return _metaWeaponTypeDmg; }
  bool MetaShowReload() const { return _metaShowReload; }
  Type MetaWeaponTypeReload() const { return _metaWeaponTypeReload; }
  bool MetaShowPenetration() const { return _metaShowPenetration; }
  Type MetaWeaponTypePenetration() const { return _metaWeaponTypePenetration; }
  bool MetaShowAmount() const { return _metaShowAmount; }
  Type MetaWeaponTypeAmount() const { return _metaWeaponTypeAmount; }
  bool MetaShowSize() const { return _metaShowSize; }
  Type MetaWeaponTypeSize() const { return _metaWeaponTypeSize; }
  bool MetaShowDuration() const { return _metaShowDuration; }
  Type MetaWeaponTypeDuration() const { return _metaWeaponTypeDuration; }

  /// For drafting a level table.
  void SetLevels(int amount, int cardsBetween, float dps);
  void AddLevel(int index, int cardsBetween, float dps);
  void UpdateLevelStatsWithCurrentWeapon();
  void RemoveAllMilestones();
  void AddDamageToAllLevels();
  /// Marks `startDelta`, then levels whose gaps grow by one up to `endDelta`.
  void CreateMilestones(int startDelta, int endDelta);

 private:
  const Sprite* _icon = nullptr;
  std::string _displayName;
  Template<GameObject> _prefabWeapon;
  float _baseDps = 0;
  bool _isSuperWeapon = false;
  WeaponTriggerType _triggerType = WeaponTriggerType::EveryNSeconds;
  bool _toShowCooldownIndication = true;
  const RandomUpgradeSO* _unlockUpgrade = nullptr;
  std::vector<WeaponLevel> _upgradeLevels;
  mutable bool _isMissingIconReported = false;

  bool _metaShowDmg = false;
  Type _metaWeaponTypeDmg = Type::None;
  bool _metaShowReload = false;
  Type _metaWeaponTypeReload = Type::None;
  bool _metaShowPenetration = false;
  Type _metaWeaponTypePenetration = Type::None;
  bool _metaShowAmount = false;
  Type _metaWeaponTypeAmount = Type::None;
  bool _metaShowSize = false;
  Type _metaWeaponTypeSize = Type::None;
  bool _metaShowDuration = false;
  Type _metaWeaponTypeDuration = Type::None;

  REFLECT(WeaponDataSO, WeaponStatsSO, _icon, _displayName, _prefabWeapon, _baseDps, _isSuperWeapon, _triggerType,
          _toShowCooldownIndication, _unlockUpgrade, _upgradeLevels, _metaShowDmg, _metaWeaponTypeDmg, _metaShowReload,
          _metaWeaponTypeReload, _metaShowPenetration, _metaWeaponTypePenetration, _metaShowAmount,
          _metaWeaponTypeAmount, _metaShowSize, _metaWeaponTypeSize, _metaShowDuration, _metaWeaponTypeDuration)
};

}  // namespace progress
