#pragma once

#include "run/core/Player.h"
#include "run/core/Pools.h"

namespace run {

/// Something on the road that the hero takes by touching it, once in each life. Every life begins untaken and with its
/// collider on.
class PickableItem : public Component, public IInteractable, public IPoolablePickable {
 public:
  Event<> InteractedWithPlayer;

  bool IsInteractable() const final { return !_isInteracted; }
  void OnInteractWithPlayer() final;

  void SetPosition(Vec3 position) final { Owner().SetPosition(position); }
  void SetParent(GameObject* parent) final { Owner().SetParent(parent); }
  GameObject& SceneObject() const final { return Owner(); }
  void Disable() final { Owner().SetActive(false); }

 protected:
  void OnEnable() override;

 private:
  virtual void OnPickup() = 0;

  /// Game seconds for which it stays once taken, to show its effect.
  float _delayDisableAfterInteraction = 0;

  bool _isInteracted = false;

  REFLECT(PickableItem, Component, InteractedWithPlayer, _delayDisableAfterInteraction)
};

}  // namespace run
