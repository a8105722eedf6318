/*
 * Builds the grid of reward cells that the reward popups share. Fill clears the old copies, then
 * makes, fills, animates and claims each row in list order, and finally sizes the grid to its
 * number of lines. Icons and amounts are written by FillRewardCell, which takes its picture from
 * IconOf.
 */
#include "menu/hub/RewardRows.h"

#include "engine/animation/Tween.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "foundation/helpers/ResourceHandler.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/Copies.h"
#include "progress/gamedata/GameData.h"
#include "progress/gear/ItemData.h"
#include "progress/rewards/IconsData.h"

namespace menu {
namespace {

constexpr int kRewardsPerLine = 5;

void PopIn(GameObject& row, int place) {
  row.SetLocalScale(0);
  // Each row starts 0.06 seconds after the one before, so the fourth waits 0.18.
  TweenScale(row, Vec3(1), 0.25f).SetEase(Ease::OutBack).SetDelay(0.06f * static_cast<float>(place));
}

}  // namespace

REGISTER(RewardRows)

const Sprite* IconOf(const RewardData& reward) {
  if (reward.Icon) return reward.Icon;
  if (reward.Type == RewardType::Exp) {
    const IconsData* icons = ResourceHandler<IconsData>::GetItem();
    return icons ? icons->Exp : nullptr;
  }
  if (reward.Type == RewardType::Gear) {
    // A gear id may carry more after a bar: "sword|3" looks up "sword". Without a bar, find gives
    // npos and substr keeps the whole id.
    const ItemData* item = ItemData::GetItem(reward.Id.substr(0, reward.Id.find('|')));
    return item ? item->Icon : nullptr;
  }
  if (reward.Id == kCoinsId) return GameData::Currency_Coins()->GetIcon();
  if (reward.Id == kGemsId) return GameData::Currency_Gems()->GetIcon();
  return nullptr;
}

void FillRewardCell(GameObject& cell, const RewardData& reward) {
  for (const GameObject* child : cell.Children()) {
    if (Text* amount = child->Get<Text>()) {
      amount->SetText(TextHelpers::NumberToText(reward.Amount));
      // A single piece of gear shows no number, while currency and experience show theirs even at
      // 1.
      amount->SetEnabled(reward.Amount > 1 || reward.Type == RewardType::Currency || reward.Type == RewardType::Exp);
    } else if (Image* icon = child->Get<Image>()) {
      icon->SetSprite(IconOf(reward));
      icon->SetEnabled(icon->Sprite() != nullptr);
    }
  }
}

void RewardRows::Fill(const std::vector<RewardData>& rewards, const Claim& claim) {
  ClearCopies(*_prefab);
  for (int i = 0; i < Count(rewards); ++i) {
    GameObject& row = AddCopy(*_prefab);
    FillRewardCell(row, rewards[i]);
    PopIn(row, i);
    // The claim comes after the cell is filled, since the handler receives the row and may use it
    // as the starting point of a fly-in.
    claim(row, rewards[i]);
  }
  // Lines count from 0 here: 5 rewards give 0 and 6 give 1. An empty list also gives 0, as -1 / 5
  // truncates towards zero.
  const int lastLine = (Count(rewards) - 1) / kRewardsPerLine;
  RectTransform::Of(Owner()).SetHeight(_scaleForLines.at(Clamp(lastLine, 0, Count(_scaleForLines) - 1)));
  _scrollRect->SetNormalizedPosition(1);
}

}  // namespace menu
