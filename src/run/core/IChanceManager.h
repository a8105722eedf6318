#pragma once

namespace run {

enum class ChanceType { None = 0, BasicGunExtraBullet = 5 };

class IChanceManager {
 public:
  virtual ~IChanceManager() = default;

  /// False for a type that has no chance.
  virtual bool IsChanceMet(ChanceType type) = 0;
};

}  // namespace run
