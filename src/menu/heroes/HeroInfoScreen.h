#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/core/Screen.h"
#include "progress/heroes/PlayerCharacterDataSO.h"

namespace menu {

class MetaHeroesScreen;

/// A hero's card, on which the player picks it for the next run. The grid learns of the choice when the card closes.
class HeroInfoScreen final : public Screen {
 public:
  void ShowHeroInfo(const PlayerCharacterDataSO& heroData);
  void UpdateWeapons();
  void UpdateSelectButton();
  void Select();
  void Hide() override;

 private:
  Ref<Image> _imgIcon;
  Ref<Text> _txtName;
  Ref<Text> _txtBasicWeapon;
  Ref<Text> _txtSuperWeapon;
  Ref<Image> _imgBasicWeapon;
  Ref<Image> _imgSuperWeapon;
  Ref<Button> _btnSelect;
  Ref<Text> _txtSelect;
  Ref<MetaHeroesScreen> _screen;

  const PlayerCharacterDataSO* _heroData = nullptr;

  REFLECT(HeroInfoScreen, Screen, _imgIcon, _txtName, _txtBasicWeapon, _txtSuperWeapon, _imgBasicWeapon,
          _imgSuperWeapon, _btnSelect, _txtSelect, _screen, Select)
};

}  // namespace menu
