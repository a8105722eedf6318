/*
 * Gives shots something to hit: two components that answer queries with fixed or preset values and
 * record what was done to them for a test to read.
 */
#pragma once

#include "run/core/Damage.h"
#include "run/core/Obstacles.h"

namespace run {

/// Never dies, and remembers each hit.
struct ShotDummy final : Component, IDamageable {
  // The address is the id, so no two living dummies share one.
  std::string GetId() const override { return fmt::format("{}", static_cast<const void*>(this)); }
  bool IsDamageable() const override { return true; }
  bool IsImmuneToPenetration() const override { return isArmoured; }
  void TakeDamage(int damage) override { hits.push_back(damage); }
  TargetPriority GetTargetPriority() const override { return TargetPriority::Normal; }
  Vec3 GetPosition() const override { return Owner().Position(); }

  // Read afresh on each query, so a test may change it between two shots.
  bool isArmoured = false;
  std::vector<int> hits;
};

struct ShotGate final : Component, IMultiplyingGate {
  int Multiplier() const override { return 3; }
  const std::string& Id() const override { return Owner().Name(); }
  bool IsIdEqual(std::string_view id) const override { return Id() == id; }
  void OnInteracted() override { ++touches; }

  int touches = 0;
};

}  // namespace run
