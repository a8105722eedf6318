/*
 * Shows one node of the tree and passes its clicks on. SkillTreeScreen hands it its upgrade and
 * state through Init; a click goes back to that screen, which may open the popup, and the popup
 * calls OnUpgrade once the purchase is paid.
 */
#include "menu/skills/SkillTreeUpgradeButton.h"

#include "engine/scene/Scenes.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/skills/SkillTreeScreen.h"
#include "progress/gamedata/GameData.h"

namespace menu {

REGISTER(SkillTreeUpgradeButton)

void SkillTreeUpgradeButton::Init(bool isPurchased, bool isNext, const SkillTreeUpgrade& upgradeData,
                                  SkillTreeScreen& screen) {
  _upgrade = upgradeData;
  _screen = &screen;
  _isNext = isNext;
  _txtTitle->SetText(screen.TitleOf(_upgrade.Type));
  _txtPrice->SetText(TextHelpers::NumberToText(_upgrade.Price));
  // The pictures must be chosen first, as SetPurchased and SetLocked both draw from
  // _currentSpriteSettings.
  UpdateDisplaySettings();
  isPurchased ? SetPurchased() : SetLocked();
}

void SkillTreeUpgradeButton::OnClick() {
  // Until Init has set the screen, a click does nothing.
  if (!_screen) return;
  Click();
  _screen->ShowPopupInfo(*this);
}

// _isNext stays as it is here; the next Init changes it.
void SkillTreeUpgradeButton::OnUpgrade() {
  SetPurchased();
  _spring->Nudge(_scaleNudge);
  Purchased();
}

void SkillTreeUpgradeButton::SetPurchased() {
  ShowLook(true);
  _imgIconUnlocked->SetSprite(_currentSpriteSettings.SpritePurchased);
  _objAvailableIndication->SetActive(false);
}

void SkillTreeUpgradeButton::SetLocked() {
  ShowLook(false);
  _imgIconLocked->SetSprite(_currentSpriteSettings.SpriteLocked);
  UpdateAvailableIndication();
}

void SkillTreeUpgradeButton::ShowLook(bool isPurchased) {
  _isPurchased = isPurchased;
  _parentLocked->SetActive(!isPurchased);
  _parentUnlocked->SetActive(isPurchased);
}

void SkillTreeUpgradeButton::UpdateDisplaySettings() {
  for (const SkillTreeButtonSpriteSettings& settings : _spriteSettings) {
    // The first entry of a kind wins.
    if (settings.EffectType != _upgrade.Type) continue;
    _currentSpriteSettings = settings;
    return;
  }
}

void SkillTreeUpgradeButton::UpdateAvailableIndication() {
  _objAvailableIndication->SetActive(_isNext && GameData::Currency_Gems()->CanSpend(_upgrade.Price));
}

void SkillTreeUpgradeButton::DebugSetSliderValues() {
  // The screen is found even while it is inactive.
  if (auto* screen = Scenes::FindComponent<SkillTreeScreen>(Inactive::Include)) {
    screen->GetSliderBgValue(_orderForSlider);
  }
}

}  // namespace menu
