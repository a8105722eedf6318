#pragma once

#include "menu/Menu.h"

namespace menu {

/// Removes every child but `kept`. They are switched off at once, so that no layout counts them.
void ClearChildren(GameObject& parent, const GameObject* kept = nullptr);

/// Switches off a template that lies among its copies, and removes everything else under its parent.
void ClearCopies(GameObject& original);

/// A new, active copy at the end of the template's parent.
GameObject& AddCopy(const GameObject& original);

}  // namespace menu
