/*
 * Fills an upgrade card from its data, animates it and turns a press into the `Clicked` signal.
 * `Init` must come first, since the picture, the reward name and the press all read the data it
 * stores. A plain upgrade signals at once, a powerful one after its video. The animations run as
 * routines on the card, and `Init` stops them and undoes their traces before the card is used
 * again.
 */
#include "run/screens/RandomUpgradeButton.h"

#include "engine/ui/Ui.h"
#include "foundation/app/HapticsManager.h"
#include "foundation/publisher/Marlinth.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/screens/RarityLabel.h"

namespace run {

REGISTER(RandomUpgradeButton)

std::string ReplaceKeyWords(std::string text, const std::vector<KeyWordSettings>& keyWords) {
  for (const auto& [word, replacement] : keyWords) {
    // An empty word matches at every position, so the loop below would not end.
    if (word.empty()) continue;
    // The search resumes behind the inserted text, so turning "HP" into "max HP" does not match
    // its own result again.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + replacement.size())) {
      text.replace(at, word.size(), replacement);
    }
  }
  return text;
}

void RandomUpgradeButton::Init(const RandomUpgradeSO& upgrade) {
  _data = &upgrade;
  ++_deal;

  _imgPrimary->SetSprite(Picture());
  _imgPrimary->SetEnabled(_imgPrimary->Sprite() != nullptr);
  _txtTitle->SetText(upgrade.DisplayTitle());
  _txtDescription->SetText(ReplaceKeyWords(upgrade.DisplayDecription(), _keyWords));
  _rarityLabel->SetRarity(upgrade.Rarity());
  _objWatchRv->SetActive(upgrade.IsPowerfulUpgrade());
  _objBgPoweful->SetActive(upgrade.IsPowerfulUpgrade());
  if (upgrade.IsPowerfulUpgrade()) Marlinth::OnRewardedVideoButtonShown(RewardType());

  SetInteractable(true);
  ResetAnimations();
  Initialized();
}

const Sprite* RandomUpgradeButton::Picture() const {
  if (!_data->UseWeaponSprite()) return _data->Sprite();
  // A weapon without data gives null, and `Init` then hides the image.
  const WeaponDataSO* weapon = _weaponDatabase->GetWeaponData(_data->RelatedSkill());
  return weapon ? weapon->Icon() : nullptr;
}

std::string RandomUpgradeButton::RewardType() const {
  if (!_data->AnalyticsName().empty()) return fmt::format("{}{}", REWARD_TYPE, _data->AnalyticsName());
  return fmt::format("{}{}.{}", REWARD_TYPE, EnumName(_data->RelatedSkill()), _data->DisplayTitle());
}

void RandomUpgradeButton::SetInteractable(bool isInteractable) { _button->SetInteractable(isInteractable); }

void RandomUpgradeButton::OnClick() {
  if (!_data->IsPowerfulUpgrade()) return PerformClick();
  const auto onAnswer = [this, deal = _deal](bool isWatched) {
    // The answer may come after a reroll: a video asked for in deal 3 is ignored once `_deal` is
    // 4, so it cannot take the upgrade that replaced the first.
    if (isWatched && deal == _deal && Owner().IsActive()) PerformClick();
  };
  Marlinth::ShowRewardedVideo(Owned(this, onAnswer), RewardType());
}

void RandomUpgradeButton::PerformClick() {
  Clicked(*this);
  _soundManager->PlaySound(_soundSelect);
  HapticsManager::Selection();
}

void RandomUpgradeButton::ResetAnimations() {
  StopRoutines(this);
  // Empty until the first entrance, when there is no movement to undo.
  if (_originY) SetHeight(*_originY);
  Owner().SetLocalScale(_scaleOrigin);
  _canvasGroup->SetAlpha(1);
}

void RandomUpgradeButton::PlayInAnimation() {
  // Taken once, because a replay in mid-movement would store a displaced height as the resting
  // one.
  if (!_originY) _originY = Owner().LocalPosition().y;
  // With an offset of 10, a curve value of 0 puts the card 10 above its rest and a value of 1 at
  // rest.
  StartRoutine(this, Animate(0, _positionDuration, [this](float time) {
                 SetHeight(*_originY + _positionTargetYOffset * (1 - _curvePosition.Evaluate(time)));
               }));
}

void RandomUpgradeButton::SetSelected() {
  Selected();
  StartRoutine(this, Animate(_delayScale, _scaleDuration, [this](float time) {
                 Owner().SetLocalScale(LerpUnclamped(_scaleOrigin, _scaleTarget, _curveScale.Evaluate(time)));
               }));
}

void RandomUpgradeButton::SetDeselected() {
  StartRoutine(this, Animate(_delayFadeOut, _fadeDuration, [this, start = _canvasGroup->Alpha()](float time) {
                 _canvasGroup->SetAlpha(Lerp(start, _fadeTarget, _curveFadeOut.Evaluate(time)));
               }));
}

void RandomUpgradeButton::SetHeight(float y) {
  const Vec3 position = Owner().LocalPosition();
  Owner().SetLocalPosition({position.x, y, position.z});
}

/// Each drawn frame counts as one fixed step, so the hitch of opening the screen swallows none of the movement.
Routine RandomUpgradeButton::Animate(float delay, float length, std::function<void(float)> apply) {
  if (delay > 0) co_await Seconds(delay);
  // At a step of 0.02, for example, 0.5 seconds make 25 frames, which pass 0, 0.04 and so on up to
  // 0.96.
  const int frames = RoundToInt(length / Time::kFixedStep);
  for (int frame = 0; frame < frames; ++frame) {
    apply(static_cast<float>(frame) / static_cast<float>(frames));
    co_await NextFrame();
  }
  // The loop stops short of 1, so this sets the exact end. A length that rounds to no frames jumps
  // straight here.
  apply(1);
}

}  // namespace run
