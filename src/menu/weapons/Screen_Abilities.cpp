/*
 * Gives static access to the coins and to the level and progression stored for each ability id.
 */
#include "menu/weapons/Screen_Abilities.h"

#include "menu/core/AudioEffects.h"
#include "progress/gamedata/GameData.h"

namespace menu {
namespace {

int ReadOrStart(BetterPrefsDictionary_Int& values, const std::string& id) {
  // The entry is made before the lookup, so reading an unknown id also changes the stored values.
  if (!values.ContainsKey(id)) values.Set(id, 0);
  return values[id];
}

}  // namespace

REGISTER(Screen_Abilities)

void Screen_Abilities::Button_Example() { Click(); }

bool Screen_Abilities::CanAfford(int amount) { return GameData::Currency_Coins()->CanAfford(amount); }

// The balance is not checked here, and the sign differs from `CanAfford`: a price of 80 is
// `CanAfford(80)`, then `Pay(-80)`.
void Screen_Abilities::Pay(int amount) { GameData::Currency_Coins()->ChangeValue(amount); }

int Screen_Abilities::GetAbilityLevel(const std::string& id) { return ReadOrStart(GameData::GetAbilitiesLevels(), id); }

int Screen_Abilities::GetAbilityProgression(const std::string& id) {
  return ReadOrStart(GameData::GetAbilitiesProgression(), id);
}

void Screen_Abilities::SetAbilityLevel(const std::string& id, int level) {
  GameData::GetAbilitiesLevels().Set(id, level);
}

void Screen_Abilities::SetAbilityProgression(const std::string& id, int progression) {
  GameData::GetAbilitiesProgression().Set(id, progression);
}

}  // namespace menu
