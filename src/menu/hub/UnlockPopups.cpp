/*
 * Fills the unlock notices as they open. The weapon notice also moves the waiting id on when it
 * closes, so that the same weapon is not announced again.
 */
#include "menu/hub/UnlockPopups.h"

#include "engine/ui/Ui.h"
#include "progress/gamedata/GameData.h"
#include "progress/weapons/WeaponDataSO.h"
#include "progress/worlds/WorldsData.h"

namespace menu {
namespace {

// Null both when nothing waits and when no weapon belongs to the waiting id.
const WeaponDataSO* WaitingWeapon() {
  const std::string id = GameData::New_UnlockedId();
  return id.empty() ? nullptr : WeaponDataSO::GetWeaponDataByFeatureId(id);
}

}  // namespace

REGISTER(NewUnlockedPopup)
REGISTER(NewWorldUnlockedPopup)
REGISTER(FeatureUnlockedPopup)
REGISTER(Popup_FeatureUnlock)

void NewUnlockedPopup::Show() {
  ScreenBase::Show();
  const WeaponDataSO* weapon = WaitingWeapon();
  // Hiding also clears an id that is not a weapon's, so it does not stay waiting.
  weapon ? Init(weapon->Icon(), weapon->DisplayName()) : Hide();
}

void NewUnlockedPopup::Init(const Sprite* icon, std::string_view name) {
  _imgIcon->SetSprite(icon);
  _txtName->SetText(name);
}

void NewUnlockedPopup::Hide() {
  // Only a weapon may take the place of an offer that is still waiting.
  if (WaitingWeapon() || GameData::New_UnlockedWeaponToPick().empty()) {
    // Has to run before the waiting id is emptied below, since it copies that id.
    GameData::SetNew_UnlockedWeaponToPick(GameData::New_UnlockedId());
  }
  GameData::SetNew_UnlockedId("");
  ScreenBase::Hide();
}

void NewWorldUnlockedPopup::Show() {
  ScreenBase::Show();
  const WorldInfo world = WorldsData::GetFile()->GetWorldByStageIndex(GameData::Stage_Current());
  _imgIcon->SetSprite(world.Icon);
  _txtName->SetText(world.DisplayName);
}

void Popup_FeatureUnlock::Show(const Sprite* const& icon, const std::string& title) {
  if (!icon && title.empty()) return;
  _icon->SetSprite(icon);
  // Switched off without a picture, and on again for a later call that has one.
  _icon->SetEnabled(icon != nullptr);
  _title->SetText(title);
  _title->SetEnabled(!title.empty());
  ScreenBaseOf::Show(icon, title);
}

}  // namespace menu
