/*
 * Closes the card and brings the buttons up to date each time the grid is enabled, and passes a
 * clicked hero on to the card.
 */
#include "menu/heroes/MetaHeroesScreen.h"

#include "menu/heroes/HeroButton.h"
#include "menu/heroes/HeroInfoScreen.h"

namespace menu {

REGISTER(MetaHeroesScreen)

void MetaHeroesScreen::OnEnable() {
  _screenHeroInfo->Hide();
  Refresh();
}

void MetaHeroesScreen::Refresh() {
  for (HeroButton* button : _heroButtons) button->Refresh();
}

void MetaHeroesScreen::ShowHeroInfo(const PlayerCharacterDataSO& heroData) { _screenHeroInfo->ShowHeroInfo(heroData); }

}  // namespace menu
