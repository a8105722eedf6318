#pragma once

#include "engine/graphics/Sprite.h"
#include "progress/heroes/PlayerCharacterType.h"

namespace progress {

class WeaponDataSO;

/// A playable hero: what the menu shows of it, and what a run spawns.
class PlayerCharacterDataSO final : public DataAsset {
 public:
  static constexpr PlayerCharacterType FIRST_HERO = PlayerCharacterType::Square;
  static constexpr std::string_view DATA_PATH = "Data/Heroes";

  static const std::vector<const PlayerCharacterDataSO*>& GetAllPlayerCharacterData();
  /// Logs an error and gives null if the kind has no asset.
  static const PlayerCharacterDataSO* GetPlayerCharacterData(PlayerCharacterType playerCharacterType);
  static bool IsCharacterUnlocked(PlayerCharacterType characterType);
  /// Its feature id, such as "hero.triangle".
  static std::string GetHeroId(PlayerCharacterType playerCharacterType);

  PlayerCharacterType CharacterType() const { return _characterType; }
  const std::string& Name() const { return _name; }
  const engine::Sprite* Sprite() const { return _sprite; }
  const Template<GameObject>& Prefab() const { return _prefab; }
  const WeaponDataSO* WeaponBasic() const { return _weaponBasic; }
  const WeaponDataSO* WeaponSuper() const { return _weaponSuper; }

  bool IsSelected() const;
  bool IsUnlocked() const;

 private:
  PlayerCharacterType _characterType = PlayerCharacterType::None;
  std::string _name;
  const engine::Sprite* _sprite = nullptr;
  Template<GameObject> _prefab;
  const WeaponDataSO* _weaponBasic = nullptr;
  const WeaponDataSO* _weaponSuper = nullptr;

  REFLECT(PlayerCharacterDataSO, DataAsset, _characterType, _name, _sprite, _prefab, _weaponBasic, _weaponSuper)
};

}  // namespace progress
