/*
 * Works out the experience for a level, whether a hero is open and which feature to announce, from
 * settings kept as game data. Only the announcement is written to the player's save.
 */
#include "foundation/helpers/ResourceHandler.h"
#include "progress/features/FeaturesSettings.h"
#include "progress/gamedata/GameData.h"
#include "progress/rewards/LevelsData.h"

namespace progress {

int GameData::GetExpForLevel(int level) {
  const LevelsData defaults;
  const LevelsData* file = ResourceHandler<LevelsData>::GetItem();
  const LevelsData& curve = file ? *file : defaults;
  // Counts from the level before, so level 1 takes 0 with positive settings. With a scaling factor
  // of 0.5 and a growth rate of 2, level 3 takes (2 / 0.5)² = 16.
  const float base = static_cast<float>(SaturatingAdd(level, -1)) / curve.LevelScalingFactor;
  return RoundToInt(std::pow(base, curve.ExperienceGrowthRate));
}

bool GameData::IsHeroUnlocked(std::string_view heroId) {
  return heroId == "hero.diamond" || FeaturesSettings::CanUseFeature(heroId);
}

void GameData::UpdateUnlockedFeatures() {
  FeaturesSettings::FeatureSettingsData feature;
  if (!FeaturesSettings::TryGetFirstFeatureSettingsUnlockedAtStage(Stage_Current(), feature)) return;
  // There is room for one announcement, so a new one replaces any that still waits.
  if (feature.ShowUnlockIndication) SetNew_UnlockedId(feature.Id);
}

}  // namespace progress
