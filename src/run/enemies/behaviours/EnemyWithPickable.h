#pragma once

#include "run/core/Pools.h"

namespace run {

/// Carries a pickable that cannot be collected until it is let go. Each life has a new one.
class EnemyWithPickable final : public Component {
 public:
  /// Leaves it on the ground of the lane that the enemy's formation rides.
  void ExtractPickable();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SwitchCollider(bool isOn);

  PickableType _pickableType = PickableType::None;
  Ref<GameObject> _pickableParent;
  Injected<IPickablePool> _pickablePool;

  Ref<GameObject> _pickable;

  REFLECT(EnemyWithPickable, Component, _pickableType, _pickableParent, _pickablePool, ExtractPickable)
};

}  // namespace run
