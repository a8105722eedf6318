#pragma once

#include "menu/Menu.h"

namespace progress {
class PlayerCharacterDataSO;
}

namespace menu {

class HeroButton;
class HeroInfoScreen;

/// The grid of heroes, from which the player opens one's card.
class MetaHeroesScreen final : public Component {
 public:
  void Refresh();
  void ShowHeroInfo(const PlayerCharacterDataSO& heroData);

 private:
  void OnEnable() override;

  Ref<HeroInfoScreen> _screenHeroInfo;
  std::vector<Ref<HeroButton>> _heroButtons;

  REFLECT(MetaHeroesScreen, Component, _screenHeroInfo, _heroButtons)
};

}  // namespace menu
