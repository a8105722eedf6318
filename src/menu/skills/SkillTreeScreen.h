#pragma once

#include "engine/animation/Spring.h"
#include "engine/ui/ScrollView.h"
#include "menu/Menu.h"
#include "progress/skills/SkillTreeUpgradesSO.h"

namespace menu {

class SkillTreeUpgradeButton;
class SkillTreeUpgradeInfoPopup;

/// The skill tree: a line of nodes that climbs from the bottom, one for each entry of the table, and a bar that reaches
/// the last one bought.
class SkillTreeScreen final : public Component {
 public:
  /// Brings the nodes and the bar up to date with the save.
  void InitButtons(bool toSetScrolRect);
  void OnUpgradePurchase() { InitButtons(false); }
  void ShowPopupInfo(SkillTreeUpgradeButton& button);
  void HidePopupInfo();
  /// What the nodes of that kind are called.
  std::string TitleOf(SkillTreeUpgradeType type) const;

  /// Guided mode: the tree stands still, only that node opens the popup, and the popup stays.
  void SetTutorial(int expectedIndex);
  void DisableTutorial();

  /// Despite its name it reads nothing: it sends the bar to the node at that position.
  void GetSliderBgValue(int index) { SetSliderBgValue(HeightOfNode(index)); }
  void SetSliderBgValue(float value);
  void SetScrollRectPosition(int index, int maxValue);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void GrowTo(int nodeCount);
  /// Of its centre, above the foot of the line.
  float HeightOfNode(int index) const;

  Ref<SkillTreeUpgradeInfoPopup> _infoPopup;
  Template<SkillTreeUpgradeButton> _buttonTemplate;
  /// Holds the nodes, and is made as tall as the highest stands.
  Ref<RectTransform> _line;
  Ref<RectTransform> _sliderBg;
  float _sliderHeightOffset = 0;
  float _speceBetweenItems = 150;
  float _heightOfObjects = 220;
  /// Its x is the bar's length.
  Spring _springToScaleUI;
  Ref<ScrollView> _scrollRect;
  float _offsetScrollRect = -0.05f;
  /// The view opens at the foot of the line until the node at this position is bought.
  int _thresholdScrollRectBottomButtons = 5;
  bool _isTutorial = false;
  int _tutorialExpectedIndex = 0;

  std::vector<Ref<SkillTreeUpgradeButton>> _upgradeButtons;

  REFLECT(SkillTreeScreen, Component, _infoPopup, _buttonTemplate, _line, _sliderBg, _sliderHeightOffset,
          _speceBetweenItems, _heightOfObjects, _springToScaleUI, _scrollRect, _offsetScrollRect,
          _thresholdScrollRectBottomButtons, _isTutorial, _tutorialExpectedIndex, HidePopupInfo, SetTutorial,
          DisableTutorial)
};

}  // namespace menu
