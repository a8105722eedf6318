/*
 * Fills the two gear popups: one describes a piece and the price of its next level, the other
 * previews its return to level 1. Both only display, and leave the piece and the coins unchanged.
 * The information popup keeps its own copy of the piece, from which its rows are drawn and its
 * price is worked out again whenever the coin balance changes. That subscription is renewed by
 * Show and ended by Hide.
 */
#include "menu/gear/GearPopups.h"

#include "foundation/helpers/TextHelpers.h"
#include "menu/core/Copies.h"
#include "progress/gamedata/GameData.h"
#include "progress/gear/GearData.h"
#include "progress/gear/PlayerParametersData.h"
#include "progress/gear/SolverData.h"

namespace menu {
namespace {

constexpr Color kNotReached{0.5f, 0.5f, 0.5f, 1};
constexpr Color kOutOfReach{1, 0, 0, 1};

std::string Whole(float value) { return TextHelpers::NumberToText(FloorToInt(value)); }

// The exact values decide between gain and loss, and each number is then rounded down by itself:
// 10.5 going to 12.75 reads 10 with a green +2, since the difference is 2.25.
std::string DescribeAttribute(float now, float next) {
  if (next > now) return fmt::format("{} <color=green>(+{})</color>", Whole(now), Whole(next - now));
  if (next < now) return fmt::format("{} <color=red>(-{})</color>", Whole(now), Whole(now - next));
  return Whole(now);
}

/// A modifier that feeds an attribute goes by that attribute's name.
std::string DescribeModifier(const ModifierData& modifier, float value) {
  // A modifier without an action, or whose action names no known primary attribute, keeps its own
  // name and gets no percent sign.
  const auto* action = SolverData::FindAction(modifier.Id);
  const auto* fed = action ? PlayerParametersData::FindPrimaryAttribute(action->PrimaryAttribute) : nullptr;
  const bool isPercentage = fed && action->Action == SolverActionData::ActionType::PercentageAddition;
  return fmt::format("{} +{}{}", fed ? fed->Name : modifier.Name, TextHelpers::NumberToText(value, 2),
                     isPercentage ? "%" : "");
}

void PrepareEntrance(TweenAnimation& entrance, bool withEffect) {
  entrance.SetEnabled(withEffect);
  // With the tween disabled nothing else here would bring the popup to full size, so the scale is
  // set directly.
  if (!withEffect) entrance.Owner().SetLocalScale(1);
}

}  // namespace

REGISTER(Popup_Gear_Information)
REGISTER(Popup_Gear_Downgrade)

void Popup_Gear_Information::Show(const GearInfo& piece, const ItemData& item, const bool& isLoadout,
                                  const bool& withEffect) {
  // Stored before the rows are drawn, since ShowAttributes, ShowModifiers and later RefreshPrice
  // read this copy and not the argument.
  _gearInfo = piece;
  _itemPopupTitle->SetText(item.Name);
  _itemPopupInfo->SetText(item.Description);
  _itemPopupSlot->Setup(item, piece);
  ShowAttributes(item);
  ShowModifiers(item);
  _itemPopupDowngradeButton->SetActive(piece.Level > 1);
  _itemPopupLevel->SetText(fmt::format("{}/{}", piece.Level, piece.GetMaxLevel()));
  _itemPopupEquipText->SetText(isLoadout ? "Remove" : "Equip");

  // It is shown anew after each level, without having been hidden.
  auto& balanceChanged = GameData::Currency_Coins()->OnValueChanged;
  // Unsubscribing first keeps repeated showings from piling up subscriptions of the same popup.
  balanceChanged.Unsubscribe(this);
  balanceChanged.Subscribe(this, &Popup_Gear_Information::RefreshPrice);
  PrepareEntrance(*_entrance, withEffect);
  ScreenBaseOf::Show(piece, item, isLoadout, withEffect);
}

void Popup_Gear_Information::Hide() {
  GameData::Currency_Coins()->OnValueChanged.Unsubscribe(this);
  Screen::Hide();
}

void Popup_Gear_Information::ShowAttributes(const ItemData& item) {
  // The rows are built once and reused; later showings change just their texts and visibility. Row
  // i shows attribute i, so the item's base attributes must come in the order of the primary
  // attributes.
  if (_attributeRows.empty()) _attributeRows = ParameterRow::ForPrimaryAttributes(*_itemPopupPrimaryAttributeLine);
  const auto now = item.GetBaseAttributesFor(_gearInfo.Level, _gearInfo.Quality);
  // At the largest int the level stays where it is instead of overflowing.
  const auto next = item.GetBaseAttributesFor(SaturatingAdd(_gearInfo.Level, 1), _gearInfo.Quality);
  for (int i = 0; i < Count(_attributeRows); ++i) {
    _attributeRows[i].label->SetText(DescribeAttribute(now.at(i).Value, next[i].Value));
    // An attribute that is zero now but positive at the next level keeps its row, so that the gain
    // can be seen.
    _attributeRows[i].row->SetActive(_showZeroAttributes || now[i].Value > 0 || next[i].Value > 0);
  }
}

void Popup_Gear_Information::ShowModifiers(const ItemData& item) {
  ClearCopies(*_itemPopupRarityModifiersLine);
  const auto rarities = GearData::GetRarities();
  // The shorter list sets the limit, because a tier needs both its modifiers and a rarity colour.
  for (int tier = 0; tier < std::min(Count(item.RarityModifiers), Count(rarities)); ++tier) {
    // Tiers count from 0, so a piece of grade 2 has reached tiers 0, 1 and 2. Later tiers are
    // still listed, but greyed and without their ground image.
    const bool isReached = tier <= _gearInfo.GetGrade();
    const Color shade = isReached ? kWhite : kNotReached;
    for (const ItemModifierData& granted : item.RarityModifiers[tier].Modifiers) {
      const ModifierData* modifier = PlayerParametersData::FindModifier(granted.Id);
      if (!modifier) continue;
      const ParameterRow row = ParameterRow::Add(*_itemPopupRarityModifiersLine, modifier->Icon);
      row.row->Get<Image>()->SetEnabled(isReached);
      row.icon->SetColor(shade);
      row.label->SetText(DescribeModifier(*modifier, granted.Value));
      // Multiplying by white keeps the rarity colour, while the grey shade halves its red, green
      // and blue: 0.8 becomes 0.4.
      row.label->SetColor(rarities[tier].Color * shade);
    }
  }
}

void Popup_Gear_Information::RefreshPrice() {
  const Currency& coins = *GameData::Currency_Coins();
  const int price = _gearInfo.GetUpgradePrice();
  const bool isMax = _gearInfo.IsMaxLevel();
  // At the highest level the coins no longer matter. Otherwise the price of a single level is
  // enough for both buttons, since buying to the maximum stops where the coins run out.
  const bool canBuy = !isMax && coins.CanSpend(price);
  _itemPopupUpgradePrice->SetText(
      isMax ? "MAX"
            : fmt::format("{}/{}", TextHelpers::NumberToText(coins.GetValue()), TextHelpers::NumberToText(price)));
  _itemPopupUpgradePrice->SetColor(canBuy ? kWhite : kOutOfReach);
  _itemPopupUpgradeButton->SetInteractable(canBuy);
  _itemPopupUpgradeMaxButton->SetInteractable(canBuy);
}

void Popup_Gear_Downgrade::Show(const GearInfo& piece, const ItemData& item, const bool& withEffect) {
  _downgradePopupSlot->Setup(item, piece);
  // A temporary piece with the same id and quality at level 1 serves as the preview.
  _downgradePopupResultSlot->Setup(item, {piece.Id, piece.Quality, 1});
  _downgradePopupCoins->SetText(TextHelpers::NumberToText(piece.GetRefund()));
  PrepareEntrance(*_entrance, withEffect);
  ScreenBaseOf::Show(piece, item, withEffect);
}

}  // namespace menu
