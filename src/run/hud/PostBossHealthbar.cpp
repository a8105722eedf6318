/*
 * Adds up damage from the boss and from its post collider in a single slider, and pays out as the
 * slider rises. OnStart sizes the meter, draws the colours and milestones, and then subscribes, so
 * the first hit finds everything in place. Each hit moves the slider, then marks the milestones it
 * has passed, and last refills the meter if it is full. A refill pays money, turns the old fill
 * colour into the background and draws new milestones for the next round.
 */
#include "engine/ui/Ui.h"
#include "foundation/helpers/BetterRandom.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/Damage.h"
#include "run/core/RunState.h"
#include "run/core/Screens.h"
#include "run/core/Settings.h"
#include "run/hud/PostBossMilestone.h"

namespace run {
namespace {

/// The meter of the bonus phase. Damage fills it past random prizes; when full it pays coins and starts again in a new
/// colour. It reads the boss when it starts, so its object stays off until then.
class PostBossHealthbar final : public Component {
  static constexpr int kMostMilestones = 3;

  void OnStart() override {
    _boss = _bossContainer->Boss().Value();
    // A boss that was only a crowd has no health of its own.
    const auto health =
        static_cast<float>(_boss ? _boss->MaxHealth() : _settingsManager->GetCurrentLevelMetaData().BossHealth);
    // With the default ratio, a boss of 900 health gives a meter of 450. The floor of 1 keeps a
    // tiny health from rounding to an empty range.
    _slider->SetMaxValue(static_cast<float>(std::max(RoundToInt(health * _maxValueRatioBossHealth), 1)));
    _slider->SetValue(0);
    SetUpColors();
    SetUpMilestones();
    if (_boss) _boss->DamageTaken().Subscribe(this, &PostBossHealthbar::OnTakenDamage);
    if (_bossPostCollider) _bossPostCollider->DamageTaken().Subscribe(this, &PostBossHealthbar::OnTakenDamage);
  }

  void OnDisable() override {
    if (_boss) _boss->DamageTaken().Unsubscribe(this);
    if (_bossPostCollider) _bossPostCollider->DamageTaken().Unsubscribe(this);
  }

  void SetUpColors() {
    if (_colors.size() < 3) {
      Log::Error("Not enough colors for {} healthbar. Need at least 3 colors.", Owner().Name());
      return;
    }
    _indexColorBg = BetterRandom::Range(0, Count(_colors));
    ChooseFillColor();
  }

  void ChooseFillColor() {
    // With fewer than two colours the loop below could never find one that differs from the
    // background.
    if (_colors.size() < 2) return;
    do {
      _indexColorFill = BetterRandom::Range(0, Count(_colors));
    } while (_indexColorFill == _indexColorBg);
    _imgFill->SetColor(_colors[_indexColorFill]);
  }

  void SetUpMilestones() {
    const Rect bar = _rectSlider->LocalRect();
    // Bar and milestones share an anchor, so the bar's left edge serves as their origin. For a bar
    // at 0 whose rect starts at -300 and is 600 wide, a value of 0.25 lands at -150.
    const float left = _rectSlider->AnchoredPosition().x + bar.x;
    float value = BetterRandom::Range(_minMilestoneValue, _maxMilestoneValue);
    _currentActiveMilestones = 0;
    for (PostBossMilestone* milestone : _milestones) {
      // The value grows with each step, so the milestones in use are the first ones in the list,
      // and OnTakenDamage can count on that. With the defaults, a start of 0.2 and steps of 0.35
      // and 0.5 give 0.2, 0.55 and 1.05, and the third is switched off.
      const bool isUsed = value <= _maxMilestoneValue && _currentActiveMilestones < kMostMilestones;
      milestone->Owner().SetActive(isUsed);
      if (!isUsed) continue;
      ++_currentActiveMilestones;
      milestone->Init(RandomMilestone(value));
      milestone->PlaceAt(left + Clamp01(value) * bar.width);
      value += BetterRandom::Range(_minDistanceBetweenMilestones, _maxMilestoneValue);
    }
  }

  // The card is drawn only after the skill tree has missed, so the defaults give 15% skill tree,
  // 34% card and 51% money. A card with no weapon to upgrade becomes money.
  PostBossMilestoneData RandomMilestone(float value) const {
    if (BetterRandom::Chance(_chanceSkilltree)) return {value, PostBossMilestoneType::SkillTree};
    if (BetterRandom::Chance(_chanceCard)) {
      const std::vector<WeaponType> weapons = WeaponDataSO::GetUpgradableUnlockedWeapons();
      if (!weapons.empty()) return {value, PostBossMilestoneType::Card, BetterRandom::RandomElement(weapons)};
    }
    return {value, PostBossMilestoneType::Money};
  }

  void OnTakenDamage(int damage) {
    _slider->SetValue(_slider->Value() + static_cast<float>(damage));
    // One large hit may pass several milestones, and all of them pay. Those already reached ignore
    // the call. This runs before Refill, which would replace the milestones before they had paid.
    for (int i = 0; i < _currentActiveMilestones; ++i) {
      if (_slider->NormalizedValue() >= _milestones[i]->Value()) _milestones[i]->SetReached();
    }
    if (_slider->Value() >= _slider->MaxValue()) Refill();
  }

  void Refill() {
    _rewardsInventory->AddMoney(BetterRandom::Range(_rewardMoneyMinMax.x, _rewardMoneyMinMax.y));
    _coinParticlesManager->PlayUI(_posRewardParticleOrigin->Position());
    // The background takes the fill's colour before a new fill is chosen, so the full bar seems to
    // become the track of the next one.
    _imgBg->SetColor(_imgFill->Color());
    _indexColorBg = _indexColorFill;
    ChooseFillColor();
    // Damage beyond the maximum is dropped, not carried into the next round.
    _slider->SetValue(0);
    SetUpMilestones();
    OnMeterReached();
  }

  Event<> OnMeterReached;
  Ref<RectTransform> _rectSlider;
  Ref<Slider> _slider;
  Ref<Image> _imgBg;
  Ref<Image> _imgFill;
  float _maxValueRatioBossHealth = 0.5f;
  std::vector<Color> _colors;
  float _chanceSkilltree = 0.15f;
  /// Of the milestones that are not skill points.
  float _chanceCard = 0.4f;
  Ref<GameObject> _posRewardParticleOrigin;
  /// The upper bound is left out.
  IVec2 _rewardMoneyMinMax{10, 20};
  /// Siblings of the bar, with the same anchor.
  std::vector<Ref<PostBossMilestone>> _milestones;
  float _minDistanceBetweenMilestones = 0.3f;
  float _minMilestoneValue = 0;
  float _maxMilestoneValue = 1;
  Injected<BossContainer> _bossContainer;
  Lazy<IBossPostCollider> _bossPostCollider;
  Injected<ICoinParticlesManager> _coinParticlesManager;
  Injected<IRewardsInventory> _rewardsInventory;
  Injected<ISettingsManager> _settingsManager;

  Ref<IEnemyBoss> _boss;
  int _indexColorFill = 0;
  int _indexColorBg = 0;
  // How many milestones, counted from the front of the list, take part in this round.
  int _currentActiveMilestones = 0;

  REFLECT(PostBossHealthbar, Component, OnMeterReached, _rectSlider, _slider, _imgBg, _imgFill,
          _maxValueRatioBossHealth, _colors, _chanceSkilltree, _chanceCard, _posRewardParticleOrigin,
          _rewardMoneyMinMax, _milestones, _minDistanceBetweenMilestones, _minMilestoneValue, _maxMilestoneValue,
          _bossContainer, _bossPostCollider, _coinParticlesManager, _rewardsInventory, _settingsManager)
};

}  // namespace

REGISTER(PostBossHealthbar)

}  // namespace run
