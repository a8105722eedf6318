/*
 * Manages lists made by copying a template that stays in the scene, switched off, beside its
 * copies.
 */
#include "menu/core/Copies.h"

namespace menu {

void ClearChildren(GameObject& parent, const GameObject* kept) {
  for (GameObject* child : parent.Children()) {
    if (child == kept) continue;
    child->SetActive(false);
    child->Destroy();
  }
}

void ClearCopies(GameObject& original) {
  original.SetActive(false);
  // The template must have a parent, and is kept for later copies.
  ClearChildren(*original.Parent(), &original);
}

GameObject& AddCopy(const GameObject& original) {
  GameObject& copy = Instantiate(original, original.Parent());
  // The template is usually off after ClearCopies, so the copy is switched on explicitly.
  copy.SetActive(true);
  return copy;
}

}  // namespace menu
