/*
 * Finds a listed weapon's data by a linear scan, which needs every entry to be set.
 */
#include "progress/weapons/WeaponDataList.h"

namespace progress {

REGISTER(WeaponDataList)

const WeaponDataSO* WeaponDataList::GetWeaponData(WeaponType type) const {
  for (const WeaponDataSO* data : _weaponDataList) {
    if (data->WeaponType() == type) return data;
  }
  return nullptr;
}

}  // namespace progress
