/*
 * Forwards colour and hit animation to the material control, and lets a chip go by switching it
 * off before detaching it from its parent.
 */
#include "run/effects/StackItem.h"

#include "run/effects/MaterialControl.h"

namespace run {

REGISTER(StackItem)

void StackItem::SetColor(Color color) { _materialControler->SetColor(color); }

void StackItem::OnHit() { _materialControler->AnimateMaterial(); }

void StackItem::ReturnToPool() {
  Owner().SetActive(false);
  Owner().SetParent(nullptr);
}

}  // namespace run
