/*
 * Keeps the chosen type filter of a gear list, colours its buttons to match and turns a vector of
 * pieces into the sorted indexes that a derived screen draws. A filter change goes through
 * SelectButton and then the derived Redraw, while Open selects first, so that RefreshData already
 * draws with the new filter. A derived Redraw calls ClearList before its first AddToList.
 */
#include "menu/gear/GearListScreen.h"

#include "engine/ui/ScrollView.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/Copies.h"
#include "progress/gear/GearData.h"

namespace menu {

int GearListScreen::TypeIndexOf(const GearInfo& piece) { return GearData::GetTypeIndex(ItemOf(piece).Type); }

float GearListScreen::PowerOf(const GearInfo& piece) {
  float power = 0;
  for (const auto& attribute : ItemOf(piece).GetBaseAttributesFor(piece.Level, piece.Quality)) power += attribute.Value;
  return power;
}

void GearListScreen::Open(const ScreenSettings& settings) {
  // Has to come before SelectButton, which repaints the buttons and would overwrite the colour
  // that is read here.
  if (_unselectedColor.a <= 0) _unselectedColor = _filterButtons.at(1)->Color();
  SelectButton(settings.Filter);
  RefreshData();
  ScreenBaseOf::Show(settings);
}

void GearListScreen::Filter(int filterTarget) {
  SelectButton(filterTarget);
  Redraw();
}

void GearListScreen::Button_Filter(int filterTarget) {
  Click();
  Filter(filterTarget);
}

void GearListScreen::SelectButton(int filterTarget) {
  // Button 0 stands for all types, so filter -1 selects button 0 and type 2 selects button 3. A
  // filter outside the row ends at the nearest button.
  _currentFilter = Clamp(filterTarget + 1, 0, Count(_filterButtons) - 1);
  for (int i = 0; i < Count(_filterButtons); ++i) {
    _filterButtons[i]->SetColor(i == _currentFilter ? kWhite : _unselectedColor);
  }
  MoveMarker();
  _prefab->Owner().GetInParents<ScrollView>()->SetNormalizedPosition(1);
}

void GearListScreen::MoveMarker() {
  const float buttonX = RectTransform::Of(_filterButtons[_currentFilter]->Owner()).ScreenCenter().x;
  const Vec2 marker = _focusTarget->ScreenCenter();
  if (std::abs(marker.x - buttonX) > 0.001f) _focusTarget->SetScreenPosition({buttonX, marker.y});
}

std::vector<int> GearListScreen::Listed(const std::vector<GearInfo>& pieces) const {
  std::vector<std::tuple<std::string_view, float, int>> ranked;
  for (int i = 0; i < Count(pieces); ++i) {
    const GearInfo& piece = pieces[i];
    if (piece.IsEmpty() || (_currentFilter > 0 && TypeIndexOf(piece) != _currentFilter - 1)) continue;
    // Power is negated so that an ascending sort puts the strongest first: 50 and 30 become -50
    // and -30. Full ties fall back to the lower index.
    ranked.emplace_back(ItemOf(piece).Type, -PowerOf(piece), i);
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<int> indexes;
  indexes.reserve(ranked.size());
  for (const auto& entry : ranked) indexes.push_back(std::get<int>(entry));
  return indexes;
}

void GearListScreen::ClearList() {
  ClearCopies(_prefab->Owner());
  _emptyListHint->SetActive(true);
}

GearSlotUI& GearListScreen::AddToList(const GearInfo& piece, std::function<void()> onClick) {
  // ClearList turned the hint on, so it stays visible exactly when no piece is added.
  _emptyListHint->SetActive(false);
  GearSlotUI& slot = *AddCopy(_prefab->Owner()).Get<GearSlotUI>();
  slot.Present(piece, std::move(onClick));
  return slot;
}

}  // namespace menu
