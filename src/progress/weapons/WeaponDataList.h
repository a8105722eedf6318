#pragma once

#include "progress/weapons/WeaponDataSO.h"

namespace progress {

/// The weapons that a run knows, each kind at most once.
class WeaponDataList final : public DataAsset {
 public:
  /// Null for a kind that is not listed.
  const WeaponDataSO* GetWeaponData(WeaponType type) const;

 private:
  std::vector<const WeaponDataSO*> _weaponDataList;

  REFLECT(WeaponDataList, DataAsset, _weaponDataList)
};

}  // namespace progress
