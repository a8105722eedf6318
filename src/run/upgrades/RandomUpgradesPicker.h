#pragma once

#include "run/core/IUpgradeManager.h"

namespace run {

/// Draws offers from a pool. It tries a few times for one that is new to the offer and allowed beside the others, then
/// settles for its last draw. A weapon that was just unlocked in the menu comes first.
class RandomUpgradesPicker final : public Object, public IRandomUpgradesPicker {
 public:
  explicit RandomUpgradesPicker(IUpgradeManager& manager) : _manager(manager) {}

  UpgradeList PickRandomUpgrades(int amountToPick, const UpgradeList& pool) override;

 private:
  IUpgradeManager& _manager;
};

}  // namespace run
