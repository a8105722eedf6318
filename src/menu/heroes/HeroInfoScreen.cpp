/*
 * Shows one hero with its two weapons and stores the player's choice of it. ShowHeroInfo has to
 * come first, since the updates and Select read the hero it keeps.
 */
#include "menu/heroes/HeroInfoScreen.h"

#include "menu/core/AudioEffects.h"
#include "menu/heroes/MetaHeroesScreen.h"
#include "progress/gamedata/GameData.h"
#include "progress/weapons/WeaponDataSO.h"

namespace menu {

REGISTER(HeroInfoScreen)

void HeroInfoScreen::ShowHeroInfo(const PlayerCharacterDataSO& heroData) {
  // Only the address is kept, so the data must outlive its use by the card.
  _heroData = &heroData;
  _txtName->SetText(heroData.Name());
  _imgIcon->SetSprite(heroData.Sprite());
  UpdateWeapons();
  UpdateSelectButton();
  Owner().SetActive(true);
}

void HeroInfoScreen::UpdateWeapons() {
  _txtBasicWeapon->SetText(_heroData->WeaponBasic()->DisplayName());
  _imgBasicWeapon->SetSprite(_heroData->WeaponBasic()->Icon());
  _txtSuperWeapon->SetText(_heroData->WeaponSuper()->DisplayName());
  _imgSuperWeapon->SetSprite(_heroData->WeaponSuper()->Icon());
}

void HeroInfoScreen::UpdateSelectButton() {
  _btnSelect->SetInteractable(!_heroData->IsSelected());
  _txtSelect->SetText(_heroData->IsSelected() ? "SELECTED" : "SELECT");
}

void HeroInfoScreen::Select() {
  Click();
  GameData::SetPlayer_Character(static_cast<int>(_heroData->CharacterType()));
  // Called after the choice is stored, because the button's state and caption are read back from
  // IsSelected.
  UpdateSelectButton();
}

void HeroInfoScreen::Hide() {
  _screen->Refresh();
  Screen::Hide();
}

}  // namespace menu
