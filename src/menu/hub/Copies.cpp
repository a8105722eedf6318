/*
 * Makes copies of an object beside it and clears them away, keeping the original as a hidden
 * template.
 */
#include "menu/hub/Copies.h"

namespace menu {

void ClearCopies(GameObject& original) {
  // Every sibling is destroyed, copy or not, so the parent should hold nothing else.
  for (GameObject* child : original.Parent()->Children()) {
    child->SetActive(false);
    if (child != &original) child->Destroy();
  }
}

GameObject& AddCopy(const GameObject& original) {
  GameObject& copy = Instantiate(original, original.Parent());
  copy.SetActive(true);
  return copy;
}

}  // namespace menu
