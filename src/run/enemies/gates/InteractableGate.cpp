/*
 * Applies a gate's effect on contact, then plays its sound and tells its listeners.
 */
#include "run/enemies/gates/InteractableGate.h"

#include "run/core/Screens.h"

namespace run {

REGISTER(InteractableHealthGate)
REGISTER(InteractableUpgradeGate)

void InteractableGate::OnInteractWithPlayer() {
  // The flag is set before the effect, so a repeated contact does nothing.
  if (std::exchange(_interactionDisabled, true)) return;
  ApplyInteractionAction();
  _soundManager->PlaySound(IsHarmful() ? GameSoundType::GateBad : GameSoundType::GateGood);
  Interacted();
}

void InteractableGate::DisableInteraction() {
  _interactionDisabled = true;
  Owner().SetActive(false);
}

void InteractableUpgradeGate::ApplyInteractionAction() { _upgradesScreen->OpenInstantly(); }

}  // namespace run
