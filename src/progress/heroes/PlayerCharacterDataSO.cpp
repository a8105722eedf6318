/*
 * Finds hero assets by kind and answers whether a hero is unlocked or selected by asking the saved
 * game. Unlocks are looked up by a text id, the selection by the number of the kind.
 */
#include "progress/heroes/PlayerCharacterDataSO.h"

#include "foundation/helpers/ResourceHandler.h"
#include "foundation/helpers/TextHelpers.h"
#include "progress/gamedata/GameData.h"
#include "progress/weapons/WeaponDataSO.h"

namespace progress {

REGISTER(PlayerCharacterDataSO)

const std::vector<const PlayerCharacterDataSO*>& PlayerCharacterDataSO::GetAllPlayerCharacterData() {
  return ResourcesHandler<PlayerCharacterDataSO>::GetItems({DATA_PATH});
}

const PlayerCharacterDataSO* PlayerCharacterDataSO::GetPlayerCharacterData(PlayerCharacterType playerCharacterType) {
  for (const PlayerCharacterDataSO* hero : GetAllPlayerCharacterData()) {
    if (hero->_characterType == playerCharacterType) return hero;
  }
  Log::Error("No player character data found for {}", EnumName(playerCharacterType));
  return nullptr;
}

bool PlayerCharacterDataSO::IsCharacterUnlocked(PlayerCharacterType characterType) {
  // The first hero is open without any saved unlock, so a new player has one to play.
  return characterType == FIRST_HERO || GameData::IsHeroUnlocked(GetHeroId(characterType));
}

std::string PlayerCharacterDataSO::GetHeroId(PlayerCharacterType playerCharacterType) {
  // The id is built from the enumerator's name, so renaming one would change the id its unlock is
  // looked up by.
  return "hero." + TextHelpers::ToLower(EnumName(playerCharacterType));
}

bool PlayerCharacterDataSO::IsSelected() const {
  return static_cast<int>(_characterType) == GameData::Player_Character();
}
bool PlayerCharacterDataSO::IsUnlocked() const { return IsCharacterUnlocked(_characterType); }

}  // namespace progress
