/*
 * Turns the upgrade table into nodes and moves the bar and the view to the player's progress. That
 * progress is one number, GameData::SkillTreeIndex: nodes below it are bought and the node at it
 * is next. InitButtons reads it again when the component is enabled and when the popup reports a
 * purchase; it sets the spring's target, and OnFrame then moves the bar.
 */
#include "menu/skills/SkillTreeScreen.h"

#include "menu/skills/SkillTreeUpgradeButton.h"
#include "menu/skills/SkillTreeUpgradeInfoPopup.h"
#include "progress/gamedata/GameData.h"
#include "progress/skills/SkillTreeManager.h"

namespace menu {

REGISTER(SkillTreeScreen)

void SkillTreeScreen::OnEnable() {
  HidePopupInfo();
  InitButtons(true);
}

void SkillTreeScreen::OnStart() { _infoPopup->Purchased.Subscribe(this, &SkillTreeScreen::OnUpgradePurchase); }

void SkillTreeScreen::OnFrame() {
  if (_springToScaleUI.IsAtRest()) return;
  _springToScaleUI.Advance(Time::Delta());
  _sliderBg->SetHeight(_springToScaleUI.value.x);
}

void SkillTreeScreen::InitButtons(bool toSetScrolRect) {
  const std::vector<SkillTreeUpgrade>& upgrades = SkillTreeManager::Instance()->GetUpgrades()->Upgrades();
  // A saved index beyond the table is cut to its size: 12 with 10 upgrades gives 10, so the whole
  // line is bought and no node is next.
  const int bought = std::min(GameData::SkillTreeIndex(), Count(upgrades));
  GrowTo(Count(upgrades));
  for (int i = 0; i < Count(upgrades); ++i) _upgradeButtons[i]->Init(i < bought, i == bought, upgrades[i], *this);

  if (bought <= 0) return _sliderBg->Owner().SetActive(false);
  GetSliderBgValue(bought - 1);
  if (toSetScrolRect) SetScrollRectPosition(bought - 1, Count(upgrades) - 1);
}

void SkillTreeScreen::GrowTo(int nodeCount) {
  for (int i = Count(_upgradeButtons); i < nodeCount; ++i) {
    SkillTreeUpgradeButton& button = Instantiate(*_buttonTemplate, &_line->Owner());
    button.SetOrderForSlider(i);
    button.Owner().SetName(fmt::format("Skill{}", i + 1));
    button.Owner().SetLocalPosition({0, HeightOfNode(i), 0});
    _upgradeButtons.emplace_back(&button);
  }
  _line->SetHeight(HeightOfNode(nodeCount - 1));
}

float SkillTreeScreen::HeightOfNode(int index) const {
  // With the default sizes, node 0 stands at 370 and node 1 at 740.
  return _sliderHeightOffset + (_speceBetweenItems + _heightOfObjects) * static_cast<float>(index + 1);
}

// With the default sizes, a bar at 0 sent to 1480 starts at 1110, and one at 1200 goes on from
// there.
void SkillTreeScreen::SetSliderBgValue(float value) {
  _sliderBg->Owner().SetActive(true);
  _springToScaleUI.target.x = value;
  // It climbs the last link only, however far it has to go.
  _springToScaleUI.value.x = std::max(_springToScaleUI.value.x, value - _speceBetweenItems - _heightOfObjects);
  // OnFrame skips a spring at rest, so the height is written here as well.
  _sliderBg->SetHeight(_springToScaleUI.value.x);
}

void SkillTreeScreen::SetScrollRectPosition(int index, int maxValue) {
  if (index < _thresholdScrollRectBottomButtons || maxValue <= 0) return;
  // With the default offset, index 6 of 12 gives 0.5 - 0.05 = 0.45.
  _scrollRect->SetNormalizedPosition(static_cast<float>(index) / static_cast<float>(maxValue) + _offsetScrollRect);
}

void SkillTreeScreen::ShowPopupInfo(SkillTreeUpgradeButton& button) {
  if (!_isTutorial || button.OrderForSlider() == _tutorialExpectedIndex) _infoPopup->Show(button);
}

void SkillTreeScreen::HidePopupInfo() {
  if (!_isTutorial) _infoPopup->Hide();
}

std::string SkillTreeScreen::TitleOf(SkillTreeUpgradeType type) const {
  const SkillTreeUpgradeDisplaySettings* display = _infoPopup->FindDisplaySettings(type);
  return display ? display->Title : "";
}

// `expectedIndex` is compared with OrderForSlider, so it counts from 0.
void SkillTreeScreen::SetTutorial(int expectedIndex) {
  _isTutorial = true;
  _tutorialExpectedIndex = expectedIndex;
  _scrollRect->SetEnabled(false);
}

void SkillTreeScreen::DisableTutorial() {
  _isTutorial = false;
  _scrollRect->SetEnabled(true);
}

}  // namespace menu
