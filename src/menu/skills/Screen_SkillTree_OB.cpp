/*
 * Runs the page of the skills tab: escape goes to a popup found among its children, and otherwise
 * to the page.
 */
#include "menu/skills/Screen_SkillTree_OB.h"

#include "menu/core/AudioEffects.h"
#include "menu/skills/SkillTreeUpgradeInfoPopup.h"

namespace menu {

REGISTER(Screen_SkillTree_OB)

void Screen_SkillTree_OB::HandleEscape() {
  if (auto* openPopup = Owner().GetInChildren<SkillTreeUpgradeInfoPopup>()) return openPopup->HandleEscape();
  ScreenBase::HandleEscape();
}

void Screen_SkillTree_OB::Button_Example() { Click(); }

}  // namespace menu
