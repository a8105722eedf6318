/*
 * Fills and places the popup of one node and sells its upgrade. Show takes the node, picks the
 * texts of its kind, fills the view and lets the bubble grow; MoveToNode then keeps it on the
 * node. Upgrade pays and records the purchase, and its Purchased event makes SkillTreeScreen bring
 * the nodes up to date.
 */
#include "menu/skills/SkillTreeUpgradeInfoPopup.h"

#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/IMainMenu.h"
#include "menu/skills/SkillTreeUpgradeButton.h"
#include "progress/gamedata/GameData.h"
#include "progress/skills/SkillTreeManager.h"

namespace menu {

REGISTER(SkillTreeUpgradeInfoPopup)

void SkillTreeUpgradeInfoPopup::Show(SkillTreeUpgradeButton& button) {
  _selectedUpgrade = &button;
  // Refresh writes from _currentUpgradeDisplay, so the texts are picked first.
  UpdateDisplaySettings();
  Refresh();
  Owner().SetLocalScale(0);
  MoveToNode();
  Owner().SetActive(true);
  _springToScale->SpringTo(Vec3(1));
  Showen();
}

void SkillTreeUpgradeInfoPopup::MoveToNode() {
  if (!_selectedUpgrade) return;
  GameObject& node = _selectedUpgrade->Owner();
  const RectTransform& area = RectTransform::Of(*Owner().Parent());
  const Vec2 point = area.ScreenToLocal(RectTransform::Of(node).ScreenCenter()) - area.LocalRect().Center();
  RectTransform::Of(Owner()).SetAnchoredPosition(point);
  // An area 1000 high and a window 400 high leave 300 each way: for a node at 450 the window
  // shifts by 300 - 450 = -150, while the bubble itself stays on the node.
  const float room = (area.Height() - _window->Height()) / 2;
  _window->SetAnchoredPosition({_window->AnchoredPosition().x, Clamp(point.y, -room, room) - point.y});
}

void SkillTreeUpgradeInfoPopup::Hide() {
  Hidden();
  Screen::Hide();
  Owner().SetLocalScale(0);
}

void SkillTreeUpgradeInfoPopup::Refresh() {
  const bool isNext = _selectedUpgrade->IsNext();
  _parentPurchaseable->SetActive(isNext);
  _parentLocked->SetActive(!isNext);
  (isNext ? _txtTitleUnlocked : _txtTitleLocked)->SetText(_currentUpgradeDisplay.Title);
  (isNext ? _txtDescUnlocked : _txtDescLocked)->SetText(GetDescription());
  // _price keeps its old value on this way out, and Upgrade does not spend it, as it refuses a
  // node that is not next.
  if (!isNext) return _txtState->SetText(_selectedUpgrade->IsPurchased() ? "Learned!" : "Learn the skills below first");

  _price = _selectedUpgrade->UpgradeData().Price;
  _txtPrice->SetText(TextHelpers::NumberToText(_price));
  _btnUpgrade->SetInteractable(GameData::Currency_Gems()->CanSpend(_price));
}

void SkillTreeUpgradeInfoPopup::Upgrade() {
  if (!_selectedUpgrade || !_selectedUpgrade->IsNext() || !GameData::Currency_Gems()->TrySpend(_price)) return;
  // The order matters: SkillTreeScreen answers Purchased by reading the saved index, so the
  // manager goes first. Until that answer IsNext is still true for this node, so Refresh comes
  // after it.
  SkillTreeManager::Instance()->Upgrade();
  _selectedUpgrade->OnUpgrade();
  Click();
  Purchased();
  Refresh();
  RefreshHubBadges();
}

const SkillTreeUpgradeDisplaySettings* SkillTreeUpgradeInfoPopup::FindDisplaySettings(SkillTreeUpgradeType type) const {
  for (const SkillTreeUpgradeDisplaySettings& display : _upgradesDisplaySettings) {
    if (display.EffectType == type) return &display;
  }
  return nullptr;
}

void SkillTreeUpgradeInfoPopup::UpdateDisplaySettings() {
  const SkillTreeUpgradeType type = _selectedUpgrade->UpgradeData().Type;
  const SkillTreeUpgradeDisplaySettings* display = FindDisplaySettings(type);
  if (!display) return Log::Error("No display settings for {}", EnumName(type));
  _currentUpgradeDisplay = *display;
}

// A value of 0.15 shown as Percentage turns "+[value]%" into "+15%"; the percent sign has to come
// from the description.
std::string SkillTreeUpgradeInfoPopup::GetDescription() const {
  return TextHelpers::Replace(
      _currentUpgradeDisplay.Description, "[value]",
      GetValueDisplay(_selectedUpgrade->UpgradeData().Value, _currentUpgradeDisplay.ValueDisplayType));
}

std::string SkillTreeUpgradeInfoPopup::GetValueDisplay(float value, ValueDisplayType displayType) {
  switch (displayType) {
    case ValueDisplayType::Plain:
      return std::to_string(RoundToInt(value));
    case ValueDisplayType::Percentage:
      return std::to_string(RoundToInt(value * 100));
    case ValueDisplayType::ReversePercentage:
      return std::to_string(RoundToInt(value * -100));
  }
  // A display type outside the enum shows the number unrounded.
  return fmt::format("{}", value);
}

}  // namespace menu
