/*
 * Shows a feature's lock on a button. Targets left empty are looked up once on creation; each
 * refresh then asks the settings anew and updates whichever targets there are.
 */
#include "progress/features/FeatureButton.h"

#include "foundation/helpers/TextHelpers.h"
#include "progress/features/FeaturesSettings.h"

namespace progress {

using GateType = FeaturesSettings::GateType;

// The player counts days and stages from 1.
std::string LockMessage(const FeaturesSettings::FeatureSettingsData& feature) {
  // A stage gate of 2 opens after two clears, so it reads as stage 3, while a level gate of 5
  // stays 5. The sum has 64 bits, so it cannot overflow.
  const std::int64_t shown = feature.Value + (feature.GateType == GateType::Level ? 0LL : 1LL);
  return fmt::format("{} {}", EnumName(feature.GateType), TextHelpers::NumberToText(shown));
}

REGISTER(FeatureButton)

void FeatureButton::OnCreate() {
  if (!_button) _button = Owner().Get<Button>();
  if (!_lock) _lock = Owner().Find("Image_Lock");
  if (const GameObject* label = Owner().Find("Text_LockMessage"); label && !_lockMessage) {
    _lockMessage = label->Get<Text>();
  }
}

void FeatureButton::Refresh() {
  FeaturesSettings::FeatureSettingsData feature;
  const bool isOpen = FeaturesSettings::CanUseFeature(_featureId, feature);
  if (_button) _button->SetInteractable(isOpen);
  if (_lock) _lock->SetActive(!isOpen);
  if (!_lockMessage) return;
  // A hero gate keeps the text that the label already has.
  if (feature.GateType != GateType::Hero) _lockMessage->SetText(LockMessage(feature));
  _lockMessage->Owner().SetActive(!isOpen);
}

}  // namespace progress
