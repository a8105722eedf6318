#pragma once

#include "menu/gear/GearListScreen.h"
#include "menu/gear/ParameterRows.h"

namespace menu {

class Popup_Gear_Downgrade;
class Popup_Gear_Information;

/// The loadout, the totals that it gives, and the bag. An index here is a place of the `GearStore`, and every change
/// is saved at once.
class Screen_Gear : public GearListScreen {
 public:
  Event<> OnItemUpgraded;
  Event<> OnItemEquipped;

  std::string AnalyticsScreenName() const override { return "screen.gear"; }
  void Show(const ScreenSettings& settings) override;
  void Hide() override;
  void HandleEscape() override;
  void RefreshData() override;

  /// Whether an empty slot could be filled, or a worn piece levelled up.
  virtual bool CanLevel() const;
  virtual std::vector<GearInfo> FindLoadoutInfo() const;
  virtual std::vector<GearInfo> FindGearInfo() const;
  virtual std::vector<GearInfo> FindLoadoutData() const { return FindLoadoutInfo(); }
  const std::vector<GearInfo>& GetLoadoutInfo(bool refresh);
  const std::vector<GearInfo>& GetGearInfo(bool refresh);

  /// Takes a worn piece off, or puts a spare one on.
  virtual void Equip(int index);
  virtual void LevelUp(int index);
  /// Buys as many levels as the coins allow.
  virtual void MaxLevel(int index);
  /// Back to level 1, for all the coins that were paid.
  virtual void LevelDown(int index);

  void Button_Equip();
  void Button_LevelUp();
  void Button_MaxLevel();
  void Button_OpenDowngradePopup();
  void Button_LevelDown();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Redraw() override;
  void RefreshLoadoutAlerts();
  /// They count to their new values while the screen is open.
  void RefreshTotals();
  GearInfo PieceAt(int index);
  std::function<void()> PopupOpener(int index);
  void ShowInformation(int index);
  void BuyLevels(int index, int most);
  void Store(int index, const GearInfo& piece);

  /// One for each gear type, in their order.
  std::vector<Ref<GearSlotUI>> _loadout;
  Template<GameObject> _loadoutPrimaryAttributeLine;
  Ref<Popup_Gear_Information> _itemPopup;
  Ref<Popup_Gear_Downgrade> _downgradePopup;

  std::vector<ParameterRow> _attributeRows;
  /// What each of those rows says at the moment.
  std::vector<float> _shownTotals;
  int _currentPopupIndex = 0;
  std::vector<GearInfo> _loadoutData;
  std::vector<GearInfo> _data;

  REFLECT(Screen_Gear, GearListScreen, OnItemUpgraded, OnItemEquipped, _loadout, _loadoutPrimaryAttributeLine,
          _itemPopup, _downgradePopup, Button_Equip, Button_LevelUp, Button_MaxLevel, Button_OpenDowngradePopup,
          Button_LevelDown)
};

}  // namespace menu
