/*
 * Shows one prize and hands it out when the meter reaches it. Init stores the data, picks the
 * icons and clears the reached state, which makes the object ready for another round. SetReached
 * then pays through the rewards inventory, once until the next Init.
 */
#include "run/hud/PostBossMilestone.h"

#include "engine/ui/Ui.h"
#include "foundation/helpers/BetterRandom.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/RunState.h"
#include "run/core/Screens.h"
#include "run/core/Settings.h"

namespace run {

REGISTER(PostBossMilestone)

void PostBossMilestone::Init(PostBossMilestoneData data) {
  _data = data;
  ShowIcon();
  MarkReached(false);
  Initialized();
}

void PostBossMilestone::SetReached() {
  // The meter calls this again on later hits, so a milestone that has paid must return here. The
  // mark is set before the reward is given.
  if (_isReached) return;
  MarkReached(true);
  GiveReward();
  Reached();
}

void PostBossMilestone::PlaceAt(float x) { _rect->SetAnchoredPosition({x, _rect->AnchoredPosition().y}); }

void PostBossMilestone::ShowIcon() {
  using enum PostBossMilestoneType;
  const PostBossMilestoneType type = _data.MilestoneType;
  _imgIcon->SetSprite(type == Card ? _spriteCard : type == SkillTree ? _spriteSkillTree : _spriteMoney);
  // Only a card looks up a weapon. Without one the inner icon's object is switched off, so no
  // picture from an earlier round remains.
  const WeaponDataSO* weapon = type == Card ? _weaponDatabase->GetWeaponData(_data.CardWeaponType) : nullptr;
  _imgInnerIcon->Owner().SetActive(weapon != nullptr);
  if (weapon) _imgInnerIcon->SetSprite(weapon->Icon());
}

void PostBossMilestone::MarkReached(bool isReached) {
  _isReached = isReached;
  _imgNotReached->SetActive(!isReached);
  _imgReached->SetActive(isReached);
}

void PostBossMilestone::GiveReward() {
  // With the default money range this gives 10 to 19.
  const auto draw = [](IVec2 range) { return BetterRandom::Range(range.x, range.y); };
  switch (_data.MilestoneType) {
    case PostBossMilestoneType::Money:
      _rewardsInventory->AddMoney(draw(_rewardMoneyMinMax));
      _coinParticlesManager->PlayUI(Owner().Position());
      break;
    case PostBossMilestoneType::Card:
      _rewardsInventory->AddCards(_data.CardWeaponType, draw(_rewardCardsMinMax));
      break;
    case PostBossMilestoneType::SkillTree:
      _rewardsInventory->AddSkillTree(draw(_rewardSkilltreeMinMax));
      break;
  }
}

}  // namespace run
