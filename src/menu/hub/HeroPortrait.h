#pragma once

#include "menu/Menu.h"

namespace engine {
class Image;
}

namespace menu {

/// Shows whichever hero is selected.
class HeroPortrait final : public Component {
  void OnLateFrame() override;

  Ref<Image> _image;
  int _shownHero = -1;

  REFLECT(HeroPortrait, Component, _image)
};

}  // namespace menu
