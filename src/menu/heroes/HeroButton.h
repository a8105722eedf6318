#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/Menu.h"
#include "progress/heroes/PlayerCharacterDataSO.h"

namespace menu {

class MetaHeroesScreen;

/// One hero of the grid. A locked one shows the stage that brings it, and does not open.
class HeroButton final : public Component {
 public:
  void Refresh() { UpdateState(); }
  void UpdateState();
  void UpdateSelectedIndication();
  void OnClick();
  void OpenHeroInfo();

 private:
  void OnCreate() override;

  const PlayerCharacterDataSO* _heroData = nullptr;
  Ref<GameObject> _indicationSelected;
  Ref<GameObject> _parentLocked;
  Ref<GameObject> _parentUnlocked;
  Ref<MetaHeroesScreen> _screen;
  Ref<Image> _imgIconUnlocked;
  Ref<Image> _imgIconLocked;
  Ref<Text> _txtName;
  Ref<Text> _txtUnlock;

  REFLECT(HeroButton, Component, _heroData, _indicationSelected, _parentLocked, _parentUnlocked, _screen,
          _imgIconUnlocked, _imgIconLocked, _txtName, _txtUnlock, OnClick)
};

}  // namespace menu
