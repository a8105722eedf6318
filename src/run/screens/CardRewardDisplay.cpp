/*
 * Fills the widget for one weapon's gained cards, then on `Show` credits them and sets the bar
 * moving. `Init` must come first, since `Show` and `Weapon` follow the weapon pointer that it
 * stores.
 */
#include "run/screens/CardRewardDisplay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/gamedata/OwedRun.h"
#include "progress/weapons/CardsSlider.h"
#include "progress/weapons/WeaponDataSO.h"

namespace run {

REGISTER(CardRewardDisplay)

void CardRewardDisplay::Init(const WeaponDataSO& weaponData, int amount) {
  Owner().SetActive(false);
  _weaponData = &weaponData;
  _amount = amount;
  _imgIcon->SetSprite(weaponData.Icon());
  _txtGain->SetText(fmt::format("+{}", amount));
  _slider->Init(weaponData);
  // Needs the slider to be set up already, as the level is read from it.
  ShowLevel();
}

void CardRewardDisplay::Show() {
  Owner().SetActive(true);
  // Credited before the delayed slider update, so that the bar moves from the old state to the new
  // one.
  OwedRun::CreditCards(Weapon());
  Delay(this, _delayStartAnimation, [this] { _slider->UpdateSlider(); });
}

WeaponType CardRewardDisplay::Weapon() const { return _weaponData->WeaponType(); }

// Levels count from zero, so level 0 reads "Lv 1".
void CardRewardDisplay::ShowLevel() { _txtLevel->SetText(fmt::format("Lv {}", _slider->CurrentLvl() + 1)); }

}  // namespace run
