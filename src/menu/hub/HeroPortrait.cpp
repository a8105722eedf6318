/*
 * Compares the selected hero with the last one shown in each late frame, and looks for a new
 * picture only when they differ.
 */
#include "menu/hub/HeroPortrait.h"

#include "engine/ui/Image.h"
#include "progress/gamedata/GameData.h"
#include "progress/heroes/PlayerCharacterDataSO.h"

namespace menu {

REGISTER(HeroPortrait)

void HeroPortrait::OnLateFrame() {
  const int selected = GameData::Player_Character();
  // The new value is remembered in the same step, so one change is handled once.
  if (std::exchange(_shownHero, selected) == selected) return;
  for (const PlayerCharacterDataSO* hero : PlayerCharacterDataSO::GetAllPlayerCharacterData()) {
    if (hero->IsSelected()) _image->SetSprite(hero->Sprite());
  }
}

}  // namespace menu
