/*
 * Moves an unseen point sideways by finger drags and keeps it between two x limits, while each
 * section start decides whether drags count.
 */
#include "run/hero/PlayerMovementTarget.h"

#include "progress/stages/SectionLayoutSO.h"
#include "run/core/Drag.h"

namespace run {

REGISTER(PlayerMovementTarget)

void PlayerMovementTarget::OnStart() {
  _inputDetector->OnDelta().Subscribe(this, &PlayerMovementTarget::OnDelta);
  _eventManager->RegisterListener(GameEventType::SectionStarted, this, &PlayerMovementTarget::OnSectionStarted);
}

void PlayerMovementTarget::OnSectionStarted() {
  _isMovementDisabled.SetValue(_sectionManager->GetCurrentSectionData().ToDisablePlayerMovement());
}

void PlayerMovementTarget::OnDelta(float delta) {
  if (_isMovementDisabled.Value()) return;
  Vec3 position = Owner().Position() + Owner().Right() * (_speed * ToReferencePixels(delta));
  // The limit applies to world x after the step: with limits 0 and 5, a drag that reaches 5.4 ends
  // at 5.
  position.x = Clamp(position.x, _minX, _maxX);
  Owner().SetPosition(position);
}

}  // namespace run
