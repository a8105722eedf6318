#pragma once

#include <functional>
#include <optional>

#include "engine/animation/Curve.h"
#include "run/core/ISoundManager.h"
#include "run/core/Settings.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace run {

class RarityLabel;

struct KeyWordSettings {
  std::string WordToFind;
  std::string WordToReplace;

  REFLECT_RECORD(KeyWordSettings, WordToFind, WordToReplace)
};

/// Replaces every occurrence, one key word after another, so a later one sees what an earlier one put in.
std::string ReplaceKeyWords(std::string text, const std::vector<KeyWordSettings>& keyWords);

/// One card of the upgrade choice. It shows an upgrade and reports the press; taking it is the screen's business.
class RandomUpgradeButton final : public Component {
 public:
  Event<> Initialized;
  /// For a powerful upgrade, only once its video has been watched.
  Signal<RandomUpgradeButton&> Clicked;
  Event<> Selected;

  const RandomUpgradeSO* Data() const { return _data; }
  void Init(const RandomUpgradeSO& upgrade);
  void SetInteractable(bool isInteractable);
  void OnClick();

  void PlayInAnimation();
  void OnUpgradeAdded() { SetSelected(); }
  void SetSelected();
  void SetDeselected();

 private:
  static constexpr std::string_view REWARD_TYPE = "upgrade.";

  void OnEnable() override { PlayInAnimation(); }
  const Sprite* Picture() const;
  std::string RewardType() const;
  void PerformClick();
  void ResetAnimations();
  void SetHeight(float y);
  Routine Animate(float delay, float length, std::function<void(float)> apply);

  Ref<Button> _button;
  Ref<RarityLabel> _rarityLabel;
  Ref<GameObject> _objBgPoweful;
  Ref<GameObject> _objWatchRv;
  Ref<Text> _txtTitle;
  Ref<Text> _txtDescription;
  Ref<Image> _imgPrimary;
  std::vector<KeyWordSettings> _keyWords;
  GameSoundType _soundSelect = GameSoundType::None;

  Ref<CanvasGroup> _canvasGroup;
  float _delayFadeOut = 0.5f;
  float _fadeDuration = 0.5f;
  float _fadeTarget = 0.5f;
  Curve _curveFadeOut;

  float _delayScale = 0.5f;
  float _scaleTarget = 1.1f;
  float _scaleDuration = 0.5f;
  float _scaleOrigin = 1;
  Curve _curveScale;

  float _positionTargetYOffset = 10;
  float _positionDuration = 0.5f;
  Curve _curvePosition;

  Injected<IWeaponDatabase> _weaponDatabase;
  Injected<ISoundManager> _soundManager;

  const RandomUpgradeSO* _data = nullptr;
  /// Its resting height, taken before the first animation moves it.
  std::optional<float> _originY;
  /// Tells a video's late answer that the card has been dealt again.
  int _deal = 0;

  REFLECT(RandomUpgradeButton, Component, Initialized, Selected, _button, _rarityLabel, _objBgPoweful, _objWatchRv,
          _txtTitle, _txtDescription, _imgPrimary, _keyWords, _soundSelect, _canvasGroup, _delayFadeOut, _fadeDuration,
          _fadeTarget, _curveFadeOut, _delayScale, _scaleTarget, _scaleDuration, _scaleOrigin, _curveScale,
          _positionTargetYOffset, _positionDuration, _curvePosition, _weaponDatabase, _soundManager, SetInteractable,
          OnClick, PlayInAnimation, OnUpgradeAdded, SetDeselected)
};

}  // namespace run
