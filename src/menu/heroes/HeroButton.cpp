/*
 * Fills a hero's button once, when it is created, and switches between its locked and unlocked
 * parts on each UpdateState. A click on an unlocked hero hands its data to the grid's screen,
 * which opens the card.
 */
#include "menu/heroes/HeroButton.h"

#include "menu/core/AudioEffects.h"
#include "menu/heroes/MetaHeroesScreen.h"
#include "progress/features/FeaturesSettings.h"

namespace menu {

REGISTER(HeroButton)

void HeroButton::OnCreate() {
  _imgIconUnlocked->SetSprite(_heroData->Sprite());
  _imgIconLocked->SetSprite(_heroData->Sprite());
  _txtName->SetText(_heroData->Name());
  const std::string featureId = PlayerCharacterDataSO::GetHeroId(_heroData->CharacterType());
  // The feature's value is shown plus one, so 4 reads "Reach stage 5".
  _txtUnlock->SetText(fmt::format("Reach stage {}", FeaturesSettings::GetFeatureSettings(featureId).Value + 1));
}

void HeroButton::UpdateState() {
  const bool isUnlocked = _heroData->IsUnlocked();
  _parentLocked->SetActive(!isUnlocked);
  _parentUnlocked->SetActive(isUnlocked);
  // The mark is not touched while the hero is locked.
  if (isUnlocked) UpdateSelectedIndication();
}

void HeroButton::UpdateSelectedIndication() { _indicationSelected->SetActive(_heroData->IsSelected()); }

void HeroButton::OnClick() {
  if (!_heroData->IsUnlocked()) return;
  Click();
  OpenHeroInfo();
}

void HeroButton::OpenHeroInfo() { _screen->ShowHeroInfo(*_heroData); }

}  // namespace menu
