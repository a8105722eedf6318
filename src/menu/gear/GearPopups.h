#pragma once

#include "engine/animation/TweenAnimation.h"
#include "menu/core/Screen.h"
#include "menu/gear/GearSlotUI.h"
#include "menu/gear/ParameterRows.h"

namespace menu {

/// What a piece gives and what its next level costs. Its buttons call the gear screen. Like the next popup,
/// it springs in only `withEffect`.
class Popup_Gear_Information final : public ScreenBaseOf<GearInfo, ItemData, bool, bool> {
 public:
  std::string AnalyticsScreenName() const override { return "popup.gear.information"; }
  void Show(const GearInfo& piece, const ItemData& item, const bool& isLoadout, const bool& withEffect) override;
  void Hide() override;

 private:
  void ShowAttributes(const ItemData& item);
  void ShowModifiers(const ItemData& item);
  void RefreshPrice();

  Ref<TweenAnimation> _entrance;
  Ref<Text> _itemPopupTitle;
  Ref<GearSlotUI> _itemPopupSlot;
  Ref<Text> _itemPopupLevel;
  bool _showZeroAttributes = false;
  Template<GameObject> _itemPopupPrimaryAttributeLine;
  /// Its own image is the ground of a modifier that the piece has reached.
  Template<GameObject> _itemPopupRarityModifiersLine;
  Ref<GameObject> _itemPopupDowngradeButton;
  Ref<Text> _itemPopupEquipText;
  Ref<Text> _itemPopupInfo;
  Ref<Text> _itemPopupUpgradePrice;
  Ref<Button> _itemPopupUpgradeButton;
  Ref<Button> _itemPopupUpgradeMaxButton;

  std::vector<ParameterRow> _attributeRows;
  GearInfo _gearInfo;

  REFLECT(Popup_Gear_Information, Screen, _entrance, _itemPopupTitle, _itemPopupSlot, _itemPopupLevel,
          _showZeroAttributes, _itemPopupPrimaryAttributeLine, _itemPopupRarityModifiersLine, _itemPopupDowngradeButton,
          _itemPopupEquipText, _itemPopupInfo, _itemPopupUpgradePrice, _itemPopupUpgradeButton,
          _itemPopupUpgradeMaxButton)
};

/// Asks before a piece goes back to level 1, and shows the refund.
class Popup_Gear_Downgrade final : public ScreenBaseOf<GearInfo, ItemData, bool> {
 public:
  std::string AnalyticsScreenName() const override { return "popup.gear.downgrade"; }
  void Show(const GearInfo& piece, const ItemData& item, const bool& withEffect) override;

 private:
  Ref<TweenAnimation> _entrance;
  Ref<GearSlotUI> _downgradePopupSlot;
  Ref<GearSlotUI> _downgradePopupResultSlot;
  Ref<Text> _downgradePopupCoins;

  REFLECT(Popup_Gear_Downgrade, Screen, _entrance, _downgradePopupSlot, _downgradePopupResultSlot, _downgradePopupCoins)
};

}  // namespace menu
