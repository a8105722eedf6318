#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/Progress.h"
#include "progress/features/FeaturesSettings.h"

namespace progress {

/// What opens a locked feature, in the player's count: "Stage 3", "Level 5" or "Day 2".
std::string LockMessage(const FeaturesSettings::FeatureSettingsData& feature);

/// Keeps a button locked until its feature opens, and says what will open it. Targets that are not set are looked for:
/// the button on this object, and children named "Image_Lock" and "Text_LockMessage".
class FeatureButton final : public Component {
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnFrame() override { Refresh(); }
  void Refresh();

  std::string _featureId;
  Ref<Button> _button;
  Ref<GameObject> _lock;
  Ref<Text> _lockMessage;

  REFLECT(FeatureButton, Component, _featureId, _button, _lock, _lockMessage)
};

}  // namespace progress
