/*
 * Declares a reusable prize marker and the data that describes it. The owner of the meter calls
 * Init with a place and a type, sets the position with PlaceAt, and calls SetReached once the
 * meter has come as far as Value.
 */
#pragma once

#include "progress/weapons/WeaponType.h"
#include "run/Run.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace run {

class ICoinParticlesManager;
class IRewardsInventory;
class IWeaponDatabase;

enum class PostBossMilestoneType { Money = 0, Card = 1, SkillTree = 2 };

struct PostBossMilestoneData {
  /// Its place along the meter, from 0 to 1.
  float Value = 0;
  PostBossMilestoneType MilestoneType = PostBossMilestoneType::Money;
  // Read only when the type is Card.
  WeaponType CardWeaponType = WeaponType::None;
};

/// A prize on the bonus meter. It pays once for each `Init`.
class PostBossMilestone final : public Component {
 public:
  Event<> Initialized;
  // Raised after the reward has been given, and not again before the next Init.
  Event<> Reached;

  void Init(PostBossMilestoneData data);
  // Compared with the meter's normalized value: at 0.2 on a meter of 450, the prize is due at 90
  // damage.
  float Value() const { return _data.Value; }
  void SetReached();
  /// Keeps its height.
  void PlaceAt(float x);

 private:
  void ShowIcon();
  // Switches between the two objects, so that exactly one of them is active.
  void MarkReached(bool isReached);
  void GiveReward();

  /// The upper bounds are left out.
  IVec2 _rewardMoneyMinMax{10, 20};
  IVec2 _rewardCardsMinMax{1, 1};
  IVec2 _rewardSkilltreeMinMax{10, 20};
  const Sprite* _spriteMoney = nullptr;
  const Sprite* _spriteCard = nullptr;
  const Sprite* _spriteSkillTree = nullptr;
  Ref<RectTransform> _rect;
  Ref<Image> _imgIcon;
  Ref<Image> _imgInnerIcon;
  Ref<GameObject> _imgNotReached;
  Ref<GameObject> _imgReached;
  Injected<IWeaponDatabase> _weaponDatabase;
  Injected<ICoinParticlesManager> _coinParticlesManager;
  Injected<IRewardsInventory> _rewardsInventory;

  PostBossMilestoneData _data;
  // Guards the reward against repeated calls of SetReached; Init clears it.
  bool _isReached = false;

  REFLECT(PostBossMilestone, Component, Initialized, Reached, _rewardMoneyMinMax, _rewardCardsMinMax,
          _rewardSkilltreeMinMax, _spriteMoney, _spriteCard, _spriteSkillTree, _rect, _imgIcon, _imgInnerIcon,
          _imgNotReached, _imgReached, _weaponDatabase, _coinParticlesManager, _rewardsInventory)
};

}  // namespace run
