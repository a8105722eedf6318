#pragma once

#include "engine/animation/SpringScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/Menu.h"
#include "progress/skills/SkillTreeUpgradesSO.h"

namespace menu {

class SkillTreeScreen;

struct SkillTreeButtonSpriteSettings {
  SkillTreeUpgradeType EffectType = SkillTreeUpgradeType::Hp;
  const Sprite* SpritePurchased = nullptr;
  const Sprite* SpriteLocked = nullptr;

  REFLECT_RECORD(SkillTreeButtonSpriteSettings, EffectType, SpritePurchased, SpriteLocked)
};

/// One node of the skill tree: bought, next or still out of reach.
class SkillTreeUpgradeButton final : public Component {
 public:
  Event<> Purchased;

  const SkillTreeUpgrade& UpgradeData() const { return _upgrade; }
  /// Its position in the line, from 0.
  int OrderForSlider() const { return _orderForSlider; }
  void SetOrderForSlider(int order) { _orderForSlider = order; }
  bool IsPurchased() const { return _isPurchased; }
  bool IsNext() const { return _isNext; }

  void Init(bool isPurchased, bool isNext, const SkillTreeUpgrade& upgradeData, SkillTreeScreen& screen);
  void OnClick();
  /// Celebrates its purchase.
  void OnUpgrade();
  void SetPurchased();
  void SetLocked();
  /// A kind without pictures keeps the previous ones.
  void UpdateDisplaySettings();
  void UpdateAvailableIndication();
  /// Sends the bar to this node.
  void DebugSetSliderValues();

 private:
  void ShowLook(bool isPurchased);

  std::vector<SkillTreeButtonSpriteSettings> _spriteSettings;
  Ref<GameObject> _parentLocked;
  Ref<Image> _imgIconLocked;
  /// Shown while it is next and the gems can pay for it.
  Ref<GameObject> _objAvailableIndication;
  Ref<GameObject> _parentUnlocked;
  Ref<Image> _imgIconUnlocked;
  Ref<Text> _txtTitle;
  Ref<Text> _txtPrice;
  Ref<SpringScale> _spring;
  Vec3 _scaleNudge{1};

  int _orderForSlider = 0;
  bool _isPurchased = false;
  bool _isNext = false;
  SkillTreeUpgrade _upgrade;
  SkillTreeButtonSpriteSettings _currentSpriteSettings;
  Ref<SkillTreeScreen> _screen;

  REFLECT(SkillTreeUpgradeButton, Component, Purchased, _spriteSettings, _parentLocked, _imgIconLocked,
          _objAvailableIndication, _parentUnlocked, _imgIconUnlocked, _txtTitle, _txtPrice, _spring, _scaleNudge,
          OnClick)
};

}  // namespace menu
