#pragma once

#include "engine/animation/SpringScale.h"
#include "engine/ui/Ui.h"
#include "menu/core/Screen.h"
#include "progress/skills/SkillTreeUpgradesSO.h"

namespace menu {

class SkillTreeUpgradeButton;

/// `ReversePercentage` is for a reduction, which is stored as a negative share.
enum class ValueDisplayType { Plain, Percentage, ReversePercentage };
REFLECT_ENUM(ValueDisplayType, Plain, Percentage, ReversePercentage)

struct SkillTreeUpgradeDisplaySettings {
  SkillTreeUpgradeType EffectType = SkillTreeUpgradeType::Hp;
  std::string Title;
  /// The node's value stands in for "[value]".
  std::string Description;
  menu::ValueDisplayType ValueDisplayType = menu::ValueDisplayType::Plain;

  REFLECT_RECORD(SkillTreeUpgradeDisplaySettings, EffectType, Title, Description, ValueDisplayType)
};

/// The bubble that springs from a node and says what it does. Only the next node can be bought through it.
class SkillTreeUpgradeInfoPopup final : public Screen {
 public:
  Event<> Showen;
  Event<> Purchased;
  Event<> Hidden;

  static std::string GetValueDisplay(float value, ValueDisplayType displayType);

  void Show(SkillTreeUpgradeButton& button);
  void Hide() override;
  void Refresh();
  void Upgrade();
  /// A kind without texts is an error, and keeps the previous ones.
  void UpdateDisplaySettings();
  const SkillTreeUpgradeDisplaySettings* FindDisplaySettings(SkillTreeUpgradeType type) const;
  std::string GetDescription() const;

 private:
  /// The tree may still be coasting, or the window change its shape.
  void OnLateFrame() override { MoveToNode(); }
  void MoveToNode();

  /// The view of a node that is bought or out of reach, and that of the next one.
  Ref<GameObject> _parentLocked;
  Ref<GameObject> _parentPurchaseable;
  Ref<Text> _txtTitleLocked;
  Ref<Text> _txtTitleUnlocked;
  Ref<Text> _txtDescLocked;
  Ref<Text> _txtDescUnlocked;
  /// Says which of the two it is, in the first view.
  Ref<Text> _txtState;
  Ref<Text> _txtPrice;
  Ref<Button> _btnUpgrade;
  /// Slides up or down to stay inside the popup's parent.
  Ref<RectTransform> _window;
  std::vector<SkillTreeUpgradeDisplaySettings> _upgradesDisplaySettings;
  Ref<SpringScale> _springToScale;

  Ref<SkillTreeUpgradeButton> _selectedUpgrade;
  SkillTreeUpgradeDisplaySettings _currentUpgradeDisplay;
  int _price = 0;

  REFLECT(SkillTreeUpgradeInfoPopup, Screen, Showen, Purchased, Hidden, _parentLocked, _parentPurchaseable,
          _txtTitleLocked, _txtTitleUnlocked, _txtDescLocked, _txtDescUnlocked, _txtState, _txtPrice, _btnUpgrade,
          _window, _upgradesDisplaySettings, _springToScale, Upgrade)
};

}  // namespace menu
