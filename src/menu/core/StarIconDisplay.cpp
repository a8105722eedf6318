/*
 * Switches only the filled picture; a newly unlocked star is shown like any other.
 */
#include "menu/core/StarIconDisplay.h"

#include "engine/ui/Image.h"

namespace menu {

REGISTER(StarIconDisplay)

void StarIconDisplay::Activate(bool /*newlyUnlocked*/) { _filledImage->SetEnabled(true); }
void StarIconDisplay::Disable() { _filledImage->SetEnabled(false); }

}  // namespace menu
