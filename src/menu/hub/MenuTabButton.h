#pragma once

#include "menu/Menu.h"

namespace engine {
class Button;
class Image;
class SpringScale;
class Text;
}  // namespace engine

namespace foundation {
class Currency;
}

namespace menu {

class RandomCardBuyButton;

enum class MenuTabType { None, Play, SkillTree, Weapons, Heroes, WorldMap, Shop };
REFLECT_ENUM(MenuTabType, None, Play, SkillTree, Weapons, Heroes, WorldMap, Shop)

/// One tab of the bar. Whether it is locked is settled when it starts, since the menu is loaded anew after every run.
class MenuTabButton final : public Component {
 public:
  /// Not raised while it is locked.
  Signal<> OnClickEvent;

  MenuTabType GetMenuTabType() const { return _type; }
  bool IsLocked() const;
  void SetSelected() { SetLook(true); }
  void SetUnselected() { SetLook(false); }
  void OnClick();

 private:
  void OnStart() override;
  void OnDisable() override;

  void SetLook(bool isSelected);
  void ShowLockText();
  /// The balance on which its dot depends; null for none.
  Currency* WatchedCurrency() const;
  bool CanBuySomething() const;
  void RefreshDot();

  MenuTabType _type = MenuTabType::None;
  /// The dot; optional.
  Ref<GameObject> _objUpgradeAvailableIndication;
  /// What the weapons tab sells.
  Ref<RandomCardBuyButton> _cardShop;
  Ref<Image> _imgBg;
  Color _bgSelected;
  Color _bgUnselected;
  Ref<Image> _imgIcon;
  Color _iconSelected;
  Color _iconUnselected;
  Ref<Button> _button;
  /// The icon and the caption, which grow with the tab.
  Ref<SpringScale> _face;
  float _baseHeight = 180;
  float _scaleOnSelected = 1.23f;
  bool _isStartsLocked = false;
  Ref<GameObject> _parentLock;
  bool _isLockedByFeature = false;
  std::string _lockedFeatureId;
  /// For a lock that no listed feature opens.
  bool _toShowFakeStageText = false;
  int _fakeStageNumber = 0;
  Ref<Text> _txtUnlockedStage;

  bool _isLocked = false;

  REFLECT(MenuTabButton, Component, _type, _objUpgradeAvailableIndication, _cardShop, _imgBg, _bgSelected,
          _bgUnselected, _imgIcon, _iconSelected, _iconUnselected, _button, _face, _baseHeight, _scaleOnSelected,
          _isStartsLocked, _parentLock, _isLockedByFeature, _lockedFeatureId, _toShowFakeStageText, _fakeStageNumber,
          _txtUnlockedStage, OnClick)
};

}  // namespace menu
