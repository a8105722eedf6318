#pragma once

#include "run/core/Player.h"

namespace run {

/// Makes the hero jump, once each time it is enabled.
class Trampoline final : public Component, public IInteractable {
 public:
  Event<> InteractedWithPlayer;

  bool IsInteractable() const override { return !_isInteracted; }
  void OnInteractWithPlayer() override;

 private:
  void OnEnable() override { _isInteracted = false; }

  float _delayJumpOnInteraction = 0;
  Lazy<IPlayerJump> _playerJump;

  bool _isInteracted = false;

  REFLECT(Trampoline, Component, InteractedWithPlayer, _delayJumpOnInteraction, _playerJump)
};

}  // namespace run
