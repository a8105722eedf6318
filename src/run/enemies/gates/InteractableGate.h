#pragma once

#include "run/core/ISoundManager.h"
#include "run/core/Player.h"

namespace run {

class IRandomUpgradesScreen;

/// A gate that does something once, when the hero walks through it. Enabling it opens it again.
class InteractableGate : public Component, public IInteractable {
 public:
  /// After the effect.
  Event<> Interacted;

  bool IsInteractable() const override { return !_interactionDisabled; }
  void OnInteractWithPlayer() override;
  /// Takes it off the road unused.
  void DisableInteraction();
  virtual bool IsHarmful() const { return false; }
  int GetDamageToPlayerOnInteraction() const { return 0; }

 protected:
  virtual void ApplyInteractionAction() = 0;

 private:
  void OnEnable() override { _interactionDisabled = false; }

  Injected<ISoundManager> _soundManager;

  bool _interactionDisabled = false;

  REFLECT(InteractableGate, Component, Interacted, _soundManager, DisableInteraction)
};

class InteractableHealthGate final : public InteractableGate {
  void ApplyInteractionAction() override { _playerHealth->RecoverHealth(_healthPercentToRecover); }

  float _healthPercentToRecover = 0.2f;
  Lazy<IPlayerHealth> _playerHealth;

  REFLECT(InteractableHealthGate, InteractableGate, _healthPercentToRecover, _playerHealth)
};

class InteractableUpgradeGate final : public InteractableGate {
  void ApplyInteractionAction() override;

  Injected<IRandomUpgradesScreen> _upgradesScreen;

  REFLECT(InteractableUpgradeGate, InteractableGate, _upgradesScreen)
};

}  // namespace run
