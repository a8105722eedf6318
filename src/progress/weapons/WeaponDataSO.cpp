/*
 * Connects the weapon assets with the player's progress. The static methods find an asset by kind
 * or feature id and filter kinds by whether their feature is unlocked; the others read and write
 * the level and cards in the save under `GetKey`. Cards come in through `AddWeaponCards`, which
 * stores them and then calls `LevelUp` until the next price is too high or the table ends. Nothing
 * is cached here, so each check sees what the step before it stored.
 */
#include "progress/weapons/WeaponDataSO.h"

#include <charconv>

#include "engine/graphics/Sprite.h"
#include "foundation/helpers/ResourceHandler.h"
#include "foundation/publisher/Marlinth.h"
#include "progress/features/FeaturesSettings.h"
#include "progress/gamedata/GameData.h"
#include "progress/upgrades/RandomUpgradeSO.h"

namespace progress {
namespace {

constexpr std::string_view kFeaturePrefix = "weapon.";

// The bomb's id, for example, is "weapon.Bomb".
std::string FeatureId(WeaponType type) { return std::string(kFeaturePrefix).append(EnumName(type)); }

/// The first read of a key stores 0 under it.
int ReadCounter(BetterPrefsDictionary_Int& counters, const std::string& key) {
  if (!counters.ContainsKey(key)) counters.Set(key, 0);
  // A negative stored count reads as 0, but stays in the save as it is.
  return std::max(counters[key], 0);
}

}  // namespace

REGISTER(WeaponDataSO)

const std::vector<const WeaponDataSO*>& WeaponDataSO::GetAllWeaponsData() {
  return ResourcesHandler<WeaponDataSO>::GetItems({DATA_PATH});
}

const WeaponDataSO* WeaponDataSO::NaiveGetWeaponData(Type type) {
  for (const WeaponDataSO* data : GetAllWeaponsData()) {
    if (data->WeaponType() == type) return data;
  }
  return nullptr;
}

const WeaponDataSO* WeaponDataSO::GetWeaponDataByFeatureId(std::string_view featureId) {
  Type type{};
  return TryGetWeaponTypeByFeatureId(featureId, type) ? NaiveGetWeaponData(type) : nullptr;
}

// Takes the id with or without its prefix, and a name or a whole number after it: "weapon.Bomb",
// "Bomb" and "weapon.7" can all pass, "7x" cannot. A number is cast without a check that such a
// kind exists. On failure `type` is left as it was.
bool WeaponDataSO::TryGetWeaponTypeByFeatureId(std::string_view featureId, Type& type) {
  std::string name(featureId);
  for (auto at = name.find(kFeaturePrefix); at != std::string::npos; at = name.find(kFeaturePrefix, at)) {
    name.erase(at, kFeaturePrefix.size());
  }
  if (const auto named = ParseEnum<Type>(name)) {
    type = *named;
    return true;
  }
  int value = 0;
  const char* end = name.data() + name.size();
  const auto parsed = std::from_chars(name.data(), end, value);
  if (parsed.ec != std::errc() || parsed.ptr != end) return false;
  type = static_cast<Type>(value);
  return true;
}

bool WeaponDataSO::IsUnlocked(Type type) {
  const std::string id = FeatureId(type);
  return !FeaturesSettings::FeatureExists(id) || FeaturesSettings::CanUseFeature(id);
}

int WeaponDataSO::GetUnlockStage(Type type) { return FeaturesSettings::GetFeatureSettings(FeatureId(type)).Value; }

// The result keeps the order of the given list.
std::vector<WeaponType> WeaponDataSO::GetUnlockedWeaponsFromList(std::span<const Type> types) {
  std::vector<Type> unlocked(types.begin(), types.end());
  std::erase_if(unlocked, IsLocked);
  return unlocked;
}

std::vector<WeaponType> WeaponDataSO::GetMainUnlockedWeapons() { return GetUnlockedWeaponsFromList(MAIN_WEAPONS); }

std::vector<WeaponType> WeaponDataSO::GetSideUnlockedWeapons() { return GetUnlockedWeaponsFromList(SIDE_WEAPONS); }

std::vector<WeaponType> WeaponDataSO::GetUpgradableUnlockedWeapons() {
  return GetUnlockedWeaponsFromList(UPGRADEABLE_WEAPONS);
}

void WeaponDataSO::AddWeaponCards(Type type, int amount) {
  const WeaponDataSO* data = NaiveGetWeaponData(type);
  if (!data || data->IsMax()) return;
  // The cards must be stored first, as `CanLvlUp` and `LevelUp` read them back from the save. With
  // prices 0, 10 and 20, 15 cards added at level 0 with none in store pass level 0 for nothing and
  // level 1 for 10, which leaves 5 at level 2, the last.
  data->SetCardsAmount(SaturatingAdd(data->GetCurrentCardsAmount(), amount));
  while (data->CanLvlUp()) data->LevelUp();
}

const Sprite* WeaponDataSO::Icon() const {
  // `exchange` sets the flag and returns its old value, so only the first request without an icon
  // logs.
  if (!_icon && !std::exchange(_isMissingIconReported, true)) Log::Error("{} has no _icon", Path());
  return _icon;
}

std::string WeaponDataSO::GetKey() const { return std::string(EnumName(WeaponType())); }

int WeaponDataSO::GetCurrentLevel() const {
  // An empty table would give -1, so the level is held at 0. A stored level beyond the table reads
  // as the last one.
  const int lastLevel = std::max(Count(_upgradeLevels) - 1, 0);
  return std::min(ReadCounter(GameData::GetAbilitiesLevels(), GetKey()), lastLevel);
}

void WeaponDataSO::SetLevel(int level) const { GameData::GetAbilitiesLevels().Set(GetKey(), level); }

int WeaponDataSO::GetCurrentCardsAmount() const { return ReadCounter(GameData::GetAbilitiesProgression(), GetKey()); }

void WeaponDataSO::SetCardsAmount(int cards) const { GameData::GetAbilitiesProgression().Set(GetKey(), cards); }

// For an empty table this is 0 >= -1, so such a weapon counts as complete and `CanLvlUp` never
// indexes the table.
bool WeaponDataSO::IsMax() const { return GetCurrentLevel() >= Count(_upgradeLevels) - 1; }

bool WeaponDataSO::CanLvlUp() const {
  return !IsMax() && GetCurrentCardsAmount() >= _upgradeLevels[GetCurrentLevel()].CardsRequiredToLvlUp;
}

void WeaponDataSO::LevelUp() const {
  if (!CanLvlUp()) return;
  // Kept from before `SetLevel`, because the price to pay is that of the level being left.
  const int level = GetCurrentLevel();
  SetLevel(level + 1);
  SetCardsAmount(GetCurrentCardsAmount() - _upgradeLevels[level].CardsRequiredToLvlUp);

  GameData::AddQuestValue("WeaponUpgraded", 1);
  // The new level is already stored, so this holds exactly on the step that reaches the last one.
  if (IsMax()) GameData::AddQuestValue("WeaponUpgradedFully", 1);
  Marlinth::TrackCustomEvent("weapon_upgrade", {{"weapon_type", GetKey()},
                                                {"level", std::to_string(level + 1)},
                                                {"stage_reached", std::to_string(GameData::Stage_Current())}});
}

}  // namespace progress
