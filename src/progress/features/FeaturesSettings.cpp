/*
 * Judges whether a feature is open by finding its record in the settings asset and holding its
 * gate against the save. Level, stage and day gates compare numbers, while a hero gate asks
 * GameData behind a guard against circles. Lookups by id go through the list each time, and a
 * missing asset acts as an empty list.
 */
#include "progress/features/FeaturesSettings.h"

#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/ResourceHandler.h"
#include "progress/gamedata/GameData.h"

namespace progress {
namespace {

using Feature = FeaturesSettings::FeatureSettingsData;
using GateType = FeaturesSettings::GateType;

// The pointer leads into the asset's own list, so it is good only while that list stays as it is.
// Null means no match or no asset.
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
  // This is the UI's copy of the level, so a level gate opens only once that copy is raised.
  if (gate == GateType::Level) return GameData::Player_Level_UI();
  if (gate == GateType::Stage) return GameData::Stage_Current();
  const DateTime firstLogin = GameData::FirstLogin();
  // Spans of 24 hours, not calendar days: 1.9 days count as 1, so a gate of 2 opens 48 hours after
  // the first login.
  return FloorToInt((DateHelpers::Now() - firstLogin).TotalDays());
}

/// A hero gate asks about the hero's own gate, so a table whose gates lead back to themselves would never end. The
/// walk remembers the gates it is inside; one met again is a fault of the table, told once and answered as locked.
struct HeroGateWalk {
  std::vector<std::string> inside;
  std::vector<std::string> reported;
};

bool HeroGateOpen(const Feature& feature) {
  HeroGateWalk& walk = Runtime::Slot<HeroGateWalk>();
  if (Contains(walk.inside, feature.Id)) {
    // The reported ids stay between calls, since a button that asks on every frame would otherwise
    // fill the log.
    if (!Contains(walk.reported, feature.Id)) {
      walk.reported.push_back(feature.Id);
      Log::Error("The gate of feature '{}' leads back to itself through its heroes", feature.Id);
    }
    return false;
  }
  // Pushed before the question and popped after it, so the list holds just the gates under way. A
  // return between the two would make this gate look like a circle from then on.
  walk.inside.push_back(feature.Id);
  const bool open = GameData::IsHeroUnlocked(feature.HeroId);
  walk.inside.pop_back();
  return open;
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
  // Asks by id again instead of judging the copy: for an id that is not listed the copy is an
  // empty record, whose level gate of 0 would count as open.
  return CanUseFeature(featureId);
}

bool FeaturesSettings::CanUseFeature(const Feature& feature) {
  if (feature.GateType == GateType::Hero) return HeroGateOpen(feature);
  return Reached(feature.GateType) >= feature.Value;
}

bool FeaturesSettings::IsFeatureJustUnlocked(std::string_view featureId) {
  const Feature* feature = Find(featureId);
  return feature && IsFeatureJustUnlocked(*feature);
}

bool FeaturesSettings::IsFeatureJustUnlocked(const Feature& feature) {
  if (feature.GateType == GateType::Hero) return HeroGateOpen(feature);
  // A day gate of 2 is true from 48 up to 72 hours after the first login.
  return Reached(feature.GateType) == feature.Value;
}

bool FeaturesSettings::TryGetFirstFeatureSettingsUnlockedAtStage(int stageVal, Feature& featureSettings) {
  const Feature* match = FindFirst(
      [&](const Feature& feature) { return feature.GateType == GateType::Stage && feature.Value == stageVal; });
  // Emptied on a miss, so the caller is not left with an earlier record.
  featureSettings = match ? *match : Feature();
  return match != nullptr;
}

}  // namespace progress
