#pragma once

#include "progress/Progress.h"

namespace progress {

/// What opens each screen, world, hero and weapon. Answers come from the save as it is now. Of two records with one id
/// the first counts, and a feature that is not listed cannot be used.
class FeaturesSettings final : public DataAsset {
 public:
  enum class GateType { Level, Stage, Day, Hero };

  struct FeatureSettingsData {
    std::string Id;
    FeaturesSettings::GateType GateType = FeaturesSettings::GateType::Level;
    /// The level that the menu has shown, the stages cleared or the full days since the first login.
    int Value = 0;
    std::string HeroId;
    /// Announces it after the stage clear that opens it.
    bool ShowUnlockIndication = false;

    REFLECT_RECORD(FeatureSettingsData, Id, GateType, Value, HeroId, ShowUnlockIndication)
  };

  static const FeaturesSettings* GetFile();
  static bool FeatureExists(std::string_view featureId);
  /// An empty record if it is not listed.
  static FeatureSettingsData GetFeatureSettings(std::string_view featureId);

  static bool CanUseFeature(std::string_view featureId);
  /// Also hands back the record that was judged.
  static bool CanUseFeature(std::string_view featureId, FeatureSettingsData& featureSettingsData);
  static bool CanUseFeature(const FeatureSettingsData& featureSettingsData);
  /// True at exactly the gate's level or stage, during the day on which it opens, or for as long as its hero is owned.
  static bool IsFeatureJustUnlocked(std::string_view featureId);
  static bool IsFeatureJustUnlocked(const FeatureSettingsData& featureSettingsData);
  static bool TryGetFirstFeatureSettingsUnlockedAtStage(int stageVal, FeatureSettingsData& featureSettings);

  std::vector<FeatureSettingsData> Settings;

  REFLECT(FeaturesSettings, DataAsset, Settings)
};

REFLECT_ENUM(FeaturesSettings::GateType, Level, Stage, Day, Hero)

}  // namespace progress
