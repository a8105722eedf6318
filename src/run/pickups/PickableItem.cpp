#include "run/pickups/PickableItem.h"

#include "engine/physics/Collider.h"
#include "run/core/GameClock.h"

namespace run {

void PickableItem::OnEnable() {
  _isInteracted = false;
  // A drop flies with its collider off, and may have been cleared away before it landed.
  if (Collider* collider = Owner().Get<Collider>()) collider->SetEnabled(true);
}

void PickableItem::OnInteractWithPlayer() {
  if (_isInteracted) return;
  OnPickup();
  _isInteracted = true;
  InteractedWithPlayer();
  GameClock::InvokeInThisLife(this, _delayDisableAfterInteraction, [this] { Disable(); });
}

}  // namespace run
