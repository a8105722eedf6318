#pragma once

#include "run/core/Pools.h"

namespace run {

class MaterialControl;

/// One chip of a stack.
class StackItem final : public Component, public IPoolableItem {
 public:
  void SetColor(Color color);
  void OnHit();
  /// Also takes it off its stack.
  void ReturnToPool();

 private:
  Ref<MaterialControl> _materialControler;

  REFLECT(StackItem, Component, _materialControler)
};

}  // namespace run
