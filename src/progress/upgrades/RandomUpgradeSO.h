#pragma once

#include <string>
#include <vector>

#include "progress/Progress.h"
#include "progress/upgrades/UpgradeItemData.h"

namespace engine {
class Sprite;
}

namespace progress {

enum class RarityType { None, Common, Uncommon, Rare, Epic };
REFLECT_ENUM(RarityType, None, Common, Uncommon, Rare, Epic)

class RandomUpgradeSO;
using UpgradeList = std::vector<const RandomUpgradeSO*>;

/// A card offered on a level-up: what it shows, when it may be offered and what taking it does. Upgrades are told apart
/// by their address.
class RandomUpgradeSO final : public DataAsset {
 public:
  const std::string& DisplayTitle() const { return _displayTitle; }
  const std::string& DisplayDecription() const { return _displayDecription; }
  /// The card shows the related weapon's icon in place of `Sprite`.
  bool UseWeaponSprite() const { return _useWeaponSprite; }
  const engine::Sprite* Sprite() const { return _sprite; }
  /// Costs a rewarded video.
  bool IsPowerfulUpgrade() const { return _isPowerfulUpgrade; }
  const std::string& AnalyticsName() const { return _analyticsName; }
  RarityType Rarity() const { return _rarity; }
  bool IsAmountLimited() const { return _isAmountLimited; }
  int MaxAmount() const { return _maxAmount; }
  /// What it does to the related weapon's damage per second, which enemy health follows.
  float DpsMultiple() const { return _dpsMultiple; }
  int MinXpLevel() const { return _minXpLevel; }
  /// Offered only while the hero has the related weapon.
  bool IsWeaponUpgrade() const { return _isSkillUpgrade; }
  bool IsAddingWeapon() const { return _isAddingSkill; }
  WeaponType RelatedSkill() const { return _relatedSkill; }
  /// All of these must have been taken.
  const UpgradeList& RequiredUpgrades() const { return _requiredUpgrades; }
  /// It is not drawn into an offer that already holds one of these.
  const UpgradeList& ForbiddenUpgrades() const { return _forbiddenUpgrades; }
  const std::vector<UpgradeItemData>& Items() const { return _upgradeItems; }
  const UpgradeList& UpgradedVersions() const { return _upgradedVersions; }

  /// A hook for editing tools. An asset has no run to apply itself to, so it does nothing.
  void DebugApplyUpgrade() const {}

 private:
  std::string _displayTitle;
  std::string _displayDecription;
  bool _useWeaponSprite = false;
  const engine::Sprite* _sprite = nullptr;
  bool _isPowerfulUpgrade = false;
  std::string _analyticsName;
  RarityType _rarity = RarityType::None;
  bool _isAmountLimited = false;
  int _maxAmount = 1;
  float _dpsMultiple = 1;
  int _minXpLevel = 0;
  bool _isSkillUpgrade = false;
  bool _isAddingSkill = false;
  WeaponType _relatedSkill = WeaponType::None;
  UpgradeList _requiredUpgrades;
  UpgradeList _forbiddenUpgrades;
  std::vector<UpgradeItemData> _upgradeItems;
  UpgradeList _upgradedVersions;

  REFLECT(RandomUpgradeSO, DataAsset, _displayTitle, _displayDecription, _useWeaponSprite, _sprite, _isPowerfulUpgrade,
          _analyticsName, _rarity, _isAmountLimited, _maxAmount, _dpsMultiple, _minXpLevel, _isSkillUpgrade,
          _isAddingSkill, _relatedSkill, _requiredUpgrades, _forbiddenUpgrades, _upgradeItems, _upgradedVersions)
};

class UpgradesListSO final : public DataAsset {
 public:
  const UpgradeList& GetUpgrades() const { return _upgrades; }

 private:
  UpgradeList _upgrades;

  REFLECT(UpgradesListSO, DataAsset, _upgrades)
};

}  // namespace progress
