/*
 * Builds the tree from the bottom up. RefreshRewards clears the old copies, then walks the levels
 * with a running slot number, one slot for each skill, from which the heights are derived. On the
 * way two ChainProgress records gather what is bought, and at the end they set the fill of the two
 * sliders and the place where the view opens.
 */
#include <limits>

#include "foundation/helpers/TextHelpers.h"
#include "menu/core/Copies.h"
#include "menu/skills/Screen_SkillTree.h"
#include "progress/gamedata/GameData.h"
#include "progress/gear/PlayerParametersData.h"

namespace menu {
namespace {

// The values are child indexes, 1 to 3, so they must follow the order of the children in the item
// templates.
enum ItemChild { kIcon = 1, kBoughtMark, kLockMark };

/// How far one chain has been bought, in heights above the tree's foot.
struct ChainProgress {
  std::optional<float> highestBought;
  // Infinity stands for a chain with nothing left to buy, and loses to a real height in std::min.
  float firstUnbought = std::numeric_limits<float>::infinity();
  bool isLastBought = false;

  // Calls must come from the bottom up, as the latest one overwrites highestBought and
  // isLastBought.
  void Note(float y, bool isBought) {
    isLastBought = isBought;
    if (isBought) {
      highestBought = y;
    } else {
      firstUnbought = std::min(firstUnbought, y);
    }
  }

  // With a foot of 200 and a length of 1100, a highest bought item at 650 gives 450 / 1100, about
  // 0.41. Once the last item is bought the bar is full, past that item's own centre.
  float Fill(float foot, float length) const {
    if (!highestBought) return 0;
    return isLastBought ? 1 : (*highestBought - foot) / length;
  }
};

GameObject& Place(const GameObject& original, RectTransform& parent, float y) {
  GameObject& copy = Instantiate(original, &parent.Owner());
  RectTransform::Of(copy).SetAnchoredPosition({0, y});
  copy.SetActive(true);
  return copy;
}

const Sprite* ParameterIcon(const SkillTreeSettings::SkillData& skill) {
  const ParameterData* parameter = skill.Type == SkillTreeSettings::SkillType::Stats
                                       ? PlayerParametersData::FindPrimaryAttribute(skill.Id)
                                       : PlayerParametersData::FindModifier(skill.Id);
  return parameter ? parameter->Icon : nullptr;
}

}  // namespace

void Screen_SkillTree::SetupSkillItem(const Link& link, const GameObject& original, RectTransform& parent, float y) {
  GameObject& item = Place(link.CanBeBought() ? *_claimedItem : original, parent, y);
  // PopupMaskClick knows an item by this name.
  item.SetName(kItemName);
  Image& icon = *item.Child(kIcon).Get<Image>();
  icon.SetSprite(ParameterIcon(link.skill));
  icon.SetEnabled(icon.Sprite() != nullptr);
  item.Child(kBoughtMark).SetActive(link.IsBought());
  item.Child(kLockMark).SetActive(!link.IsOpen());
  // The link is copied because the caller's is gone by the time of a click.
  item.Get<Button>()->Clicked.Subscribe(this, [this, link, &item] { OpenPopup(link, RectTransform::Of(item)); });
}

void Screen_SkillTree::RefreshRewards() {
  for (RectTransform* bar : {_skillSlider.Get(), _levelSlider.Get(), _indicatorBar.Get()}) {
    ClearChildren(*bar->Owner().Parent(), &bar->Owner());
  }

  const float itemHeight = RectTransform::Of(*_skillItem).Height();
  const float pitch = itemHeight + _itemMargin;
  // With items 200 high and the default margins, the pitch is 250: slot 0 has its centre at 400,
  // slot 1 at 650, and the border between them is at 525.
  const auto heightOf = [&](float slot) { return _bottomMargin + itemHeight / 2 + pitch * slot; };
  const auto borderUnder = [&](float slot) { return _bottomMargin - _itemMargin / 2 + pitch * slot; };

  const std::vector<LevelData> levels = GenerateLevelsList();
  ChainProgress skills, levelSkills;
  std::optional<float> firstClosedBorder;
  float slot = 0;
  for (int i = 0; i < Count(levels); ++i) {
    const int skillCount = Count(levels[i].Skills);
    if (skillCount == 0) continue;

    const Link levelLink{SkillTreeSettings::LevelKey(i), i > 0 ? SkillTreeSettings::LevelKey(i - 1) : "", i,
                         levels[i].LevelSkill};
    const GameObject& marker =
        Place(levelLink.IsOpen() ? *_sliderFull : *_sliderEmpty, *_indicatorContent, borderUnder(slot));
    marker.GetInChildren<Text>()->SetText(TextHelpers::NumberToText(i + 1));
    if (!levelLink.IsOpen() && !firstClosedBorder) firstClosedBorder = borderUnder(slot);

    // This is taken before the inner loop moves `slot`: two skills from slot 2 on put the level
    // skill at slot 2.5, three put it at slot 3.
    const float middle = heightOf(slot + static_cast<float>(skillCount - 1) / 2);
    SetupSkillItem(levelLink, *_levelItem, *_levelContent, middle);
    levelSkills.Note(middle, levelLink.IsBought());

    std::string previousId = i > 0 ? SkillTreeSettings::SkillKey(i - 1, Count(levels[i - 1].Skills) - 1) : "";
    for (int j = 0; j < skillCount; ++j, ++slot) {
      const Link link{SkillTreeSettings::SkillKey(i, j), previousId, i, levels[i].Skills[j]};
      SetupSkillItem(link, *_skillItem, *_skillContent, heightOf(slot));
      skills.Note(heightOf(slot), link.IsBought());
      previousId = link.id;
    }
  }

  const float height = _topMargin + _bottomMargin + pitch * slot;
  for (RectTransform* part : {_content.Get(), _skillContent.Get(), _levelContent.Get(), _indicatorContent.Get()}) {
    part->SetHeight(height);
  }
  _indicatorBar->SetHeight(firstClosedBorder.value_or(height - _topMargin));

  const float barFoot = _bottomMargin - itemHeight / 2;
  const float barLength = itemHeight / 2 + pitch * slot;
  for (RectTransform* bar : {_skillSlider.Get(), _levelSlider.Get()}) {
    bar->SetAnchoredPosition({0, barFoot});
    bar->SetHeight(barLength);
  }
  _skillSliderFill->SetFillAmount(skills.Fill(barFoot, barLength));
  _levelSliderFill->SetFillAmount(levelSkills.Fill(barFoot, barLength));

  // The view opens on the lowest item that is still to be bought, or at an end if that item is near one.
  const float next = std::min(skills.firstUnbought, levelSkills.firstUnbought);
  // A view at least as tall as the content leaves nothing to scroll, and the test of `travel` also
  // keeps the division below from zero.
  const float travel = height - RectTransform::Of(_scroll->Owner()).Height();
  if (next < _bottomMargin + 2 * pitch || travel <= 0) return _scroll->SetNormalizedPosition(0);
  // With everything bought, `next` is infinity and ends up here. With a pitch of 250 and ten
  // skills the limit is 2775 - 500 = 2275, so the top two skills, at 2400 and 2650, open the view
  // at its end.
  if (next > borderUnder(slot) - 2 * pitch) return _scroll->SetNormalizedPosition(1);
  _scroll->SetNormalizedPosition(Clamp01((next + _bottomMargin + (_itemMargin - itemHeight) * 5) / travel));
}

}  // namespace menu
