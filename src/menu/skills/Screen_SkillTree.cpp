/*
 * Runs the skill tree screen: opening and closing it, the popup of a clicked item, and the
 * purchase. A click on an item reaches OpenPopup, which keeps a copy of the link and its currency.
 * Button_Buy spends from that currency, saves the link's flag, closes the popup and has
 * RefreshRewards build the tree again. HidePopup ends the currency subscription that OpenPopup
 * starts, so an open popup has to be closed through it.
 */
#include "menu/skills/Screen_SkillTree.h"

#include "foundation/app/HapticsManager.h"
#include "foundation/currencies/CurrencyManager.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/IMainMenu.h"
#include "progress/gamedata/GameData.h"

namespace menu {
namespace {

bool IsFlagged(const std::string& id) { return GameData::GetSkillTreeSkills().GetOr(id); }

/// A price in a currency that does not exist can never be paid.
bool IsAffordable(const SkillTreeSettings::SkillData& skill) {
  const Currency* currency = CurrencyManager::GetCurrency(skill.CurrencyId);
  return currency && currency->CanSpend(skill.Price);
}

}  // namespace

REGISTER(Screen_SkillTree)
REGISTER(SkillTreePopupMask)

bool Screen_SkillTree::Link::IsBought() const { return IsFlagged(id); }
// `level` counts from 0, so player level 3 opens levels 0, 1 and 2.
bool Screen_SkillTree::Link::IsOpen() const { return level < GameData::Player_Level(); }

// The price plays no part here; IsAffordable looks at that.
bool Screen_SkillTree::Link::CanBeBought() const {
  return IsOpen() && !IsBought() && (previousId.empty() || IsFlagged(previousId));
}

void Screen_SkillTree::Show() {
  HidePopup();
  if (!Settings()) return;
  RefreshRewards();
  ScreenBase::Show();
}

void Screen_SkillTree::Hide() {
  HidePopup();
  Screen::Hide();
}

void Screen_SkillTree::HandleEscape() {
  if (_shownLink) return Button_PopupClose();
  Screen::HandleEscape();
}

std::vector<Screen_SkillTree::LevelData> Screen_SkillTree::GenerateLevelsList() const {
  return Settings() ? Settings()->GetLevelsFor(GameData::Player_Level()) : std::vector<LevelData>();
}

bool Screen_SkillTree::CanLevel() const {
  const std::vector<LevelData> levels = GenerateLevelsList();
  // The list may run past the player's level: of 10 levels at player level 4, indexes 0 to 3 are
  // looked at.
  for (int i = 0; i < std::min(Count(levels), GameData::Player_Level()); ++i) {
    const LevelData& level = levels[i];
    // RefreshRewards draws nothing for a level without skills, so its level skill does not count
    // here either.
    if (level.Skills.empty()) continue;
    if (!IsFlagged(SkillTreeSettings::LevelKey(i)) && IsAffordable(level.LevelSkill)) return true;
    for (int j = 0; j < Count(level.Skills); ++j) {
      if (!IsFlagged(SkillTreeSettings::SkillKey(i, j)) && IsAffordable(level.Skills[j])) return true;
    }
  }
  return false;
}

void Screen_SkillTree::OpenPopup(const Link& link, RectTransform& item) {
  Click();
  // This must come before the fields are replaced: HidePopup unsubscribes from the currency held
  // in _shownCurrency, and the old one could not be reached afterwards.
  HidePopup();
  _shownLink = link;
  _shownCurrency = CurrencyManager::GetCurrency(link.skill.CurrencyId);
  _infoPopupStat->SetText(link.skill.Id);
  _infoPopupValue->SetText(TextHelpers::NumberToText(link.skill.Amount, 3));
  _infoPopupCost->SetText(TextHelpers::NumberToText(link.skill.Price));
  _infoPopupBuy->SetActive(_shownCurrency && link.CanBeBought());
  if (_shownCurrency) {
    _infoPopupIcon->SetSprite(_shownCurrency->GetIcon());
    _shownCurrency->OnValueChanged.Subscribe(
        this, [this, skill = link.skill] { _infoPopupBuyButton->SetInteractable(IsAffordable(skill)); });
  }
  PlacePopup(item);
  _infoPopup->SetActive(true);
  _infoPopupContent->Owner().SetActive(true);
}

void Screen_SkillTree::PlacePopup(RectTransform& item) {
  // The popup stands on the item, so one too near the top of the view is brought down first.
  const RectTransform& view = RectTransform::Of(_scroll->Owner());
  const float room = view.LocalRect().Max().y - view.ScreenToLocal(item.ScreenRect().Max()).y;
  if (room < _infoPopupContent->Height()) _scroll->ScrollTo(item);
  // The popup is placed once and does not follow the item, so the view must not coast on.
  _scroll->StopMovement();
  _infoPopupContent->SetScreenPosition({item.ScreenCenter().x, item.ScreenRect().Max().y});
}

void Screen_SkillTree::HidePopup() {
  if (_shownCurrency) _shownCurrency->OnValueChanged.Unsubscribe(this);
  _shownCurrency = nullptr;
  _shownLink.reset();
  _infoPopup->SetActive(false);
  _infoPopupContent->Owner().SetActive(false);
}

void Screen_SkillTree::Button_PopupClose() {
  if (!_shownLink) return;
  Click();
  HidePopup();
}

void Screen_SkillTree::PopupMaskClick(const PointerEvent& event) {
  // The mask lies over the items and has to go first, or InterfaceAt would find the mask itself. A
  // click passed on to an item runs OpenPopup, which shows the mask again.
  _infoPopup->SetActive(false);
  const GameObject* behind = InterfaceAt(event.position);
  if (behind && behind->Name() == kItemName) return behind->Get<Button>()->OnPointerClick(event);
  Button_PopupClose();
}

void Screen_SkillTree::Button_Buy() {
  // TrySpend stands last, so nothing is paid for an item that is closed, already bought or out of
  // turn.
  if (!_shownLink || !_shownLink->CanBeBought() || !_shownCurrency->TrySpend(_shownLink->skill.Price)) return;
  AudioEffects::Button();
  HapticsManager::Success();
  GameData::GetSkillTreeSkills().Set(_shownLink->id, true);
  // HidePopup resets _shownLink, so the id has to be saved before it; RefreshRewards reads the
  // flags, so it has to follow the save.
  HidePopup();
  RefreshRewards();
  RefreshHubBadges();
}

void SkillTreePopupMask::OnPointerClick(const PointerEvent& event) {
  Owner().GetInParents<Screen_SkillTree>()->PopupMaskClick(event);
}

}  // namespace menu
