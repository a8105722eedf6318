/*
 * Shows the worn gear, its totals and the bag, and carries out equipping, levelling and
 * downgrading. A tap on a slot remembers its place and opens the information popup, and the
 * Button_ methods later act on that remembered place. Changes are written to the store first, then
 * RefreshData loads both lists again and redraws. Negative places are worn slots, stored as their
 * complement, and the others are bag indexes.
 */
#include "menu/gear/Screen_Gear.h"

#include "engine/animation/Tween.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/gear/GearPopups.h"
#include "menu/hub/Popup_Reward.h"
#include "progress/features/FeaturesSettings.h"
#include "progress/gamedata/GameData.h"
#include "progress/gear/GearStore.h"
#include "progress/gear/InformationManager.h"

namespace menu {
namespace {

constexpr float kCountSeconds = 0.4f;

Currency& Coins() { return *GameData::Currency_Coins(); }

bool CanBuyLevel(const GearInfo& piece) {
  // The order matters: the price is asked for just when the piece exists and has a level left to
  // buy.
  return !piece.IsMaxLevel() && !piece.IsEmpty() && Coins().CanSpend(piece.GetUpgradePrice());
}

}  // namespace

REGISTER(Screen_Gear)

void Screen_Gear::Show(const ScreenSettings& settings) {
  if (!FeaturesSettings::CanUseFeature("feature.gear")) return;
  _itemPopup->Hide();
  _downgradePopup->Hide();
  Open(settings);
}

void Screen_Gear::Hide() {
  _itemPopup->Hide();
  _downgradePopup->Hide();
  RefreshHubBadges();
  Screen::Hide();
}

void Screen_Gear::HandleEscape() {
  // The downgrade popup is opened from the information popup, so it closes first, and one press
  // closes one of them.
  if (_downgradePopup->IsOpen()) return _downgradePopup->Button_Close();
  if (_itemPopup->IsOpen()) return _itemPopup->Button_Close();
  Screen::HandleEscape();
}

// A new balance can make a level affordable or too dear, so the alerts on the worn pieces follow
// the coins.
void Screen_Gear::OnEnable() { Coins().OnValueChanged.Subscribe(this, &Screen_Gear::RefreshLoadoutAlerts); }
void Screen_Gear::OnDisable() { Coins().OnValueChanged.Unsubscribe(this); }

bool Screen_Gear::CanLevel() const {
  if (!FeaturesSettings::CanUseFeature("feature.gear")) return false;
  // Reads through the Find methods and leaves the cached lists alone, so the answer does not
  // depend on when the screen was last opened.
  const std::vector<GearInfo> loadout = FindLoadoutInfo();
  for (const GearInfo& spare : FindGearInfo()) {
    // A type index is also the slot index in the loadout, so a spare piece of type 2 looks at slot
    // 2.
    if (!spare.IsEmpty() && loadout.at(TypeIndexOf(spare)).IsEmpty()) return true;
  }
  return std::any_of(loadout.begin(), loadout.end(), CanBuyLevel);
}

std::vector<GearInfo> Screen_Gear::FindLoadoutInfo() const { return GearStore::ReadLoadout(); }
std::vector<GearInfo> Screen_Gear::FindGearInfo() const { return GearStore::ReadBag(); }

const std::vector<GearInfo>& Screen_Gear::GetLoadoutInfo(bool refresh) {
  if (refresh || _loadoutData.empty()) _loadoutData = FindLoadoutInfo();
  return _loadoutData;
}

const std::vector<GearInfo>& Screen_Gear::GetGearInfo(bool refresh) {
  if (refresh || _data.empty()) _data = FindGearInfo();
  return _data;
}

GearInfo Screen_Gear::PieceAt(int index) {
  // Place -1 is slot 0 and place -3 is slot 2. The piece is returned as a copy, which stays valid
  // when RefreshData replaces the lists.
  return GearStore::IsWorn(index) ? GetLoadoutInfo(false).at(~index) : GetGearInfo(false).at(index);
}

void Screen_Gear::RefreshData() {
  // Both lists must be loaded before Redraw, since a bag piece gets its alert when the worn slot
  // of its type is empty.
  GetLoadoutInfo(true);
  GetGearInfo(true);
  Redraw();
}

void Screen_Gear::Redraw() {
  for (int slot = 0; slot < Count(_loadoutData); ++slot)
    _loadout.at(slot)->Present(_loadoutData[slot], PopupOpener(~slot));
  RefreshLoadoutAlerts();
  RefreshTotals();

  ClearList();
  for (const int index : Listed(_data)) {
    AddToList(_data[index], PopupOpener(index)).SetAlert(_loadoutData.at(TypeIndexOf(_data[index])).IsEmpty());
  }
}

void Screen_Gear::RefreshTotals() {
  if (_attributeRows.empty()) _attributeRows = ParameterRow::ForPrimaryAttributes(*_loadoutPrimaryAttributeLine);
  // New entries start at 0, so the first count of an open screen would rise from there. Existing
  // values are kept.
  _shownTotals.resize(_attributeRows.size());
  const ParameterTotals totals = InformationManager::GetFinalInfo();
  int row = 0;
  for (const auto& total : totals.PrimaryAttributes) {
    Text* label = _attributeRows.at(row).label;
    const auto show = [this, row, label](float value) {
      // Recording every step lets an interrupted count go on from what is shown: stopped at 150 on
      // its way from 100 to 200, the next one starts at 150.
      _shownTotals[row] = value;
      label->SetText(TextHelpers::NumberToText(FloorToInt(value)));
    };
    const float target = total.second;
    // Without this, an earlier count could go on writing to the same label.
    CancelTweens(label);
    if (IsOpen()) {
      TweenValue(label, _shownTotals[row], target, kCountSeconds, show).OnComplete([show, target] { show(target); });
    } else {
      show(target);
    }
    ++row;
  }
}

void Screen_Gear::RefreshLoadoutAlerts() {
  for (int slot = 0; slot < Count(_loadoutData); ++slot) _loadout.at(slot)->SetAlert(CanBuyLevel(_loadoutData[slot]));
}

std::function<void()> Screen_Gear::PopupOpener(int index) {
  return [this, index] {
    Click();
    ShowInformation(index);
  };
}

void Screen_Gear::ShowInformation(int index) {
  _currentPopupIndex = index;
  const GearInfo piece = PieceAt(index);
  _itemPopup->Show(piece, ItemOf(piece), GearStore::IsWorn(index), true);
}

void Screen_Gear::Store(int index, const GearInfo& piece) {
  // The store is written before the reload, and the popup comes last so that it shows the piece
  // with its new level.
  GearStore::Write(index, piece);
  RefreshData();
  ShowInformation(index);
}

void Screen_Gear::Equip(int index) {
  if (GearStore::IsWorn(index)) {
    GearStore::Unequip(~index);
  } else {
    GearStore::Equip(index, TypeIndexOf(PieceAt(index)));
  }
  RefreshData();
  // The remembered place may name another piece after the move, so the popup does not stay open on
  // it.
  _itemPopup->Hide();
  OnItemEquipped();
}

void Screen_Gear::LevelUp(int index) { BuyLevels(index, 1); }
// The highest level is a generous limit for the number of purchases, as CanBuyLevel ends the loop
// when the piece reaches it.
void Screen_Gear::MaxLevel(int index) { BuyLevels(index, PieceAt(index).GetMaxLevel()); }

void Screen_Gear::BuyLevels(int index, int most) {
  GearInfo piece = PieceAt(index);
  int bought = 0;
  // The price is taken anew for each level, before the level rises. With 250 coins and prices of
  // 100, 120 and 150, two levels are bought and 30 coins remain.
  for (; bought < most && CanBuyLevel(piece) && Coins().TrySpend(piece.GetUpgradePrice()); ++bought) ++piece.Level;
  // Without a purchase there is no quest progress, no write and no event.
  if (bought == 0) return;
  GameData::AddQuestValue("LevelUpGear", bought);
  Store(index, piece);
  OnItemUpgraded();
}

void Screen_Gear::LevelDown(int index) {
  GearInfo piece = PieceAt(index);
  // Read before the level is lowered, since the refund belongs to the levels being given up.
  const int refund = piece.GetRefund();
  // Level 7 becomes 1, while a level already below 1 is left as it is.
  piece.Level = std::min(piece.Level, 1);
  Store(index, piece);
  _downgradePopup->Hide();
  ScreensReferenceManager::GetPopupReward()->Show(RewardData{RewardType::Currency, kCoinsId, nullptr, refund});
}

void Screen_Gear::Button_Equip() {
  Click();
  Equip(_currentPopupIndex);
}

void Screen_Gear::Button_LevelUp() {
  // BuyLevels checks this as well, but testing here makes a tap that cannot buy return before
  // Click.
  if (!CanBuyLevel(PieceAt(_currentPopupIndex))) return;
  Click();
  LevelUp(_currentPopupIndex);
}

void Screen_Gear::Button_MaxLevel() {
  if (!CanBuyLevel(PieceAt(_currentPopupIndex))) return;
  Click();
  MaxLevel(_currentPopupIndex);
}

void Screen_Gear::Button_OpenDowngradePopup() {
  Click();
  const GearInfo piece = PieceAt(_currentPopupIndex);
  _downgradePopup->Show(piece, ItemOf(piece), true);
}

void Screen_Gear::Button_LevelDown() {
  Click();
  LevelDown(_currentPopupIndex);
}

}  // namespace menu
