#include "progress/features/FeaturesSettings.h"

#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/ResourceHandler.h"
#include "progress/gamedata/GameData.h"

namespace progress {
namespace {

using Feature = FeaturesSettings::FeatureSettingsData;
using GateType = FeaturesSettings::GateType;

template <class Test>
const Feature* FindFirst(Test matches) {
  const FeaturesSettings* file = FeaturesSettings::GetFile();
  if (!file) return nullptr;
  const auto match = std::find_if(file->Settings.begin(), file->Settings.end(), matches);
  return match != file->Settings.end() ? &*match : nullptr;
}

const Feature* Find(std::string_view featureId) {
  return FindFirst([&](const Feature& feature) { return feature.Id == featureId; });
}

/// The player's count of what a level, stage or day gate asks for.
int Reached(GateType gate) {
  if (gate == GateType::Level) return GameData::Player_Level_UI();
  if (gate == GateType::Stage) return GameData::Stage_Current();
  const DateTime firstLogin = GameData::FirstLogin();
  return FloorToInt((DateHelpers::Now() - firstLogin).TotalDays());
}

}  // namespace

REGISTER(FeaturesSettings)

const FeaturesSettings* FeaturesSettings::GetFile() { return ResourceHandler<FeaturesSettings>::GetItem(); }

bool FeaturesSettings::FeatureExists(std::string_view featureId) { return Find(featureId) != nullptr; }

Feature FeaturesSettings::GetFeatureSettings(std::string_view featureId) {
  const Feature* feature = Find(featureId);
  return feature ? *feature : Feature();
}

bool FeaturesSettings::CanUseFeature(std::string_view featureId) {
  const Feature* feature = Find(featureId);
  return feature && CanUseFeature(*feature);
}

bool FeaturesSettings::CanUseFeature(std::string_view featureId, Feature& featureSettingsData) {
  featureSettingsData = GetFeatureSettings(featureId);
  return CanUseFeature(featureId);
}

bool FeaturesSettings::CanUseFeature(const Feature& feature) {
  if (feature.GateType == GateType::Hero) return GameData::IsHeroUnlocked(feature.HeroId);
  return Reached(feature.GateType) >= feature.Value;
}

bool FeaturesSettings::IsFeatureJustUnlocked(std::string_view featureId) {
  const Feature* feature = Find(featureId);
  return feature && IsFeatureJustUnlocked(*feature);
}

bool FeaturesSettings::IsFeatureJustUnlocked(const Feature& feature) {
  if (feature.GateType == GateType::Hero) return GameData::IsHeroUnlocked(feature.HeroId);
  return Reached(feature.GateType) == feature.Value;
}

bool FeaturesSettings::TryGetFirstFeatureSettingsUnlockedAtStage(int stageVal, Feature& featureSettings) {
  const Feature* match = FindFirst(
      [&](const Feature& feature) { return feature.GateType == GateType::Stage && feature.Value == stageVal; });
  featureSettings = match ? *match : Feature();
  return match != nullptr;
}

}  // namespace progress
