#pragma once

#include "menu/core/Screen.h"
#include "menu/gear/GearSlotUI.h"

namespace menu {

struct GearListSettings {
  static constexpr int kAllTypes = -1;

  /// The index of the gear type to list.
  int Filter = kAllTypes;
};

/// What the gear and fuse screens share: a list of pieces under a row of buttons that filter it by type.
class GearListScreen : public ScreenBaseOf<GearListSettings> {
 public:
  using ScreenSettings = GearListSettings;

  static const ItemData* GetGearDataForId(std::string_view id) { return ItemData::GetItem(id); }

  /// The selected button, which is one more than the filter.
  int CurrentFilter() const { return _currentFilter; }
  void Filter(int filterTarget);
  /// Reads the save again and redraws.
  virtual void RefreshData() = 0;

  void Button_Filter(int filterTarget);
  void Button_Focus(int filterTarget) { Button_Filter(filterTarget); }

 protected:
  static const ItemData& ItemOf(const GearInfo& piece) { return *GetGearDataForId(piece.Id); }
  static int TypeIndexOf(const GearInfo& piece);
  /// The sum of its attributes, by which lists are sorted.
  static float PowerOf(const GearInfo& piece);

  /// Selects the filter, reads the save and opens with the list at its top.
  void Open(const ScreenSettings& settings);
  virtual void Redraw() = 0;

  /// The indexes of the pieces that pass the filter, by type name and then strongest first.
  std::vector<int> Listed(const std::vector<GearInfo>& pieces) const;
  void ClearList();
  GearSlotUI& AddToList(const GearInfo& piece, std::function<void()> onClick);

 private:
  void OnLateFrame() override { MoveMarker(); }
  void SelectButton(int filterTarget);
  void MoveMarker();

  Template<GearSlotUI> _prefab;
  /// The first is for all types.
  std::vector<Ref<Graphic>> _filterButtons;
  Ref<RectTransform> _focusTarget;
  /// While it is clear, it is taken from the second button.
  Color _unselectedColor = kClear;
  Ref<GameObject> _emptyListHint;

  int _currentFilter = 0;

  REFLECT(GearListScreen, Screen, _prefab, _filterButtons, _focusTarget, _unselectedColor, _emptyListHint,
          Button_Filter, Button_Focus)
};

}  // namespace menu
