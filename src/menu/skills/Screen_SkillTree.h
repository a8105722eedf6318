#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "foundation/currencies/Currency.h"
#include "menu/core/Screen.h"
#include "progress/skills/SkillTreeSettings.h"

namespace menu {

/// The level-gated tree: two chains, one of skills and one of level skills, each bought from the bottom up as far as
/// the player's level has opened them. The saved flags are its only state.
class Screen_SkillTree : public ScreenBase {
 public:
  using SkillData = SkillTreeSettings::SkillData;
  using LevelData = SkillTreeSettings::LevelData;

  /// Without settings it stays closed.
  void Show() override;
  void Hide() override;
  void HandleEscape() override;

  /// Whether anything unbought in an open level is affordable, wherever it stands in its chain.
  bool CanLevel() const;
  std::vector<LevelData> GenerateLevelsList() const;

  void Button_PopupClose();
  /// A click beside the popup goes to the item under it, or else closes the popup.
  void PopupMaskClick(const PointerEvent& event);

 private:
  static constexpr const char* kItemName = "SkillObject";

  /// One item of a chain. `previousId` is empty for the first.
  struct Link {
    std::string id;
    std::string previousId;
    int level = 0;
    SkillData skill;

    bool IsBought() const;
    bool IsOpen() const;
    bool CanBeBought() const;
  };

  const SkillTreeSettings* Settings() const { return _settings ? _settings : SkillTreeSettings::GetFile(); }
  void RefreshRewards();
  void SetupSkillItem(const Link& link, const GameObject& original, RectTransform& parent, float y);

  void OpenPopup(const Link& link, RectTransform& item);
  void PlacePopup(RectTransform& item);
  void HidePopup();
  void Button_Buy();

  const SkillTreeSettings* _settings = nullptr;
  /// An item's children are its plate, its icon, the bought mark and the lock.
  Template<GameObject> _skillItem;
  Template<GameObject> _levelItem;
  /// For whichever item can be bought now.
  Template<GameObject> _claimedItem;
  /// The markers of closed and open levels.
  Template<GameObject> _sliderEmpty;
  Template<GameObject> _sliderFull;
  float _bottomMargin = 300;
  float _topMargin = 200;
  float _itemMargin = 50;

  Ref<ScrollView> _scroll;
  Ref<RectTransform> _content;
  Ref<RectTransform> _skillContent;
  Ref<RectTransform> _skillSlider;
  Ref<Image> _skillSliderFill;
  Ref<RectTransform> _levelContent;
  Ref<RectTransform> _levelSlider;
  Ref<Image> _levelSliderFill;
  Ref<RectTransform> _indicatorContent;
  Ref<RectTransform> _indicatorBar;

  /// The mask behind the popup.
  Ref<GameObject> _infoPopup;
  Ref<RectTransform> _infoPopupContent;
  Ref<Text> _infoPopupStat;
  Ref<Text> _infoPopupValue;
  Ref<GameObject> _infoPopupBuy;
  Ref<Button> _infoPopupBuyButton;
  Ref<Text> _infoPopupCost;
  Ref<Image> _infoPopupIcon;

  std::optional<Link> _shownLink;
  Ref<Currency> _shownCurrency;

  REFLECT(Screen_SkillTree, ScreenBase, _settings, _skillItem, _levelItem, _claimedItem, _sliderEmpty, _sliderFull,
          _bottomMargin, _topMargin, _itemMargin, _scroll, _content, _skillContent, _skillSlider, _skillSliderFill,
          _levelContent, _levelSlider, _levelSliderFill, _indicatorContent, _indicatorBar, _infoPopup,
          _infoPopupContent, _infoPopupStat, _infoPopupValue, _infoPopupBuy, _infoPopupBuyButton, _infoPopupCost,
          _infoPopupIcon, Button_PopupClose, Button_Buy)
};

/// Hands the clicks on its rectangle to the tree that it lies in.
class SkillTreePopupMask final : public Component, public IPointerHandler {
  void OnPointerClick(const PointerEvent& event) override;

  REFLECT(SkillTreePopupMask, Component)
};

}  // namespace menu
