/*
 * Draws one tab, settles its lock at the start and shows a dot on it while something can be
 * bought. OnStart stores the lock in _isLocked, which the dot and the clicks then read. An
 * unlocked tab has RefreshDot called by whatever can change the answer: a balance, the card shop
 * or the skill tree. A locked one subscribes to nothing and sets its lock text instead.
 */
#include "menu/hub/MenuTabButton.h"

#include "engine/animation/SpringScale.h"
#include "engine/ui/Ui.h"
#include "menu/weapons/RandomCardBuyButton.h"
#include "progress/features/FeaturesSettings.h"
#include "progress/gamedata/GameData.h"
#include "progress/skills/SkillTreeManager.h"

namespace menu {

REGISTER(MenuTabButton)

bool MenuTabButton::IsLocked() const {
  // A tab that starts locked opens only if its lock is tied to a feature and that feature can be
  // used.
  return _isStartsLocked && !(_isLockedByFeature && FeaturesSettings::CanUseFeature(_lockedFeatureId));
}

void MenuTabButton::OnStart() {
  _isLocked = IsLocked();
  _face->Owner().SetActive(!_isLocked);
  if (_parentLock) _parentLock->SetActive(_isLocked);
  if (_button) _button->SetInteractable(!_isLocked);
  RefreshDot();
  if (_isLocked) return ShowLockText();
  if (Currency* currency = WatchedCurrency()) currency->OnValueChanged.Subscribe(this, &MenuTabButton::RefreshDot);
  // A purchase is paid for before it is applied, so the balance alone would judge the one just made.
  if (_cardShop) _cardShop->Bought.Subscribe(this, &MenuTabButton::RefreshDot);
  if (SkillTreeManager* tree = SkillTreeManager::Instance()) tree->Upgraded.Subscribe(this, &MenuTabButton::RefreshDot);
}

void MenuTabButton::OnDisable() {
  if (Currency* currency = WatchedCurrency()) currency->OnValueChanged.Unsubscribe(this);
}

void MenuTabButton::ShowLockText() {
  const bool isListed = _isLockedByFeature && FeaturesSettings::FeatureExists(_lockedFeatureId);
  // A listed feature's value is shown plus one, so 4 reads "Stage 5", while _fakeStageNumber is
  // shown as it stands.
  const int stage = isListed ? FeaturesSettings::GetFeatureSettings(_lockedFeatureId).Value + 1 : _fakeStageNumber;
  _txtUnlockedStage->SetText(fmt::format("Stage {}", stage));
  _txtUnlockedStage->Owner().SetActive(isListed || _toShowFakeStageText);
}

Currency* MenuTabButton::WatchedCurrency() const {
  switch (_type) {
    case MenuTabType::Heroes:
      return GameData::Currency_Hero();
    case MenuTabType::Weapons:
      return GameData::Currency_Coins();
    case MenuTabType::SkillTree:
      return GameData::Currency_Gems();
    default:
      return nullptr;
  }
}

bool MenuTabButton::CanBuySomething() const {
  if (_type == MenuTabType::Weapons) {
    return GameData::Currency_Coins()->CanAfford(_cardShop->Price()) && !_cardShop->IsSoldOut();
  }
  const SkillTreeManager* tree = SkillTreeManager::Instance();
  // Without a skill tree there is no dot.
  return _type == MenuTabType::SkillTree && tree && tree->IsUpgradeAvailable();
}

void MenuTabButton::RefreshDot() {
  // The lock is tested first, so a locked weapons tab does not need its card shop here.
  if (_objUpgradeAvailableIndication) _objUpgradeAvailableIndication->SetActive(!_isLocked && CanBuySomething());
}

void MenuTabButton::SetLook(bool isSelected) {
  // One factor drives the width share, the height and the face. With the defaults a selected tab
  // is 180 * 1.23 = 221.4 high, and the others go back to 180.
  const float scale = isSelected ? _scaleOnSelected : 1;
  _imgBg->SetColor(isSelected ? _bgSelected : _bgUnselected);
  _imgIcon->SetColor(isSelected ? _iconSelected : _iconUnselected);
  RectTransform& rect = RectTransform::Of(Owner());
  rect.SetFlex(scale);
  rect.SetHeight(_baseHeight * scale);
  _face->SpringTo(Vec3(scale));
}

void MenuTabButton::OnClick() {
  if (!_isLocked) OnClickEvent();
}

}  // namespace menu
