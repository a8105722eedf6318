#pragma once

#include "menu/Menu.h"

namespace engine {
class Image;
}

namespace menu {

/// One milestone star: the filled picture lies over the empty one.
class StarIconDisplay final : public Component {
 public:
  void Activate(bool newlyUnlocked);
  void Disable();

 private:
  Ref<Image> _emptyImage;
  Ref<Image> _filledImage;

  REFLECT(StarIconDisplay, Component, _emptyImage, _filledImage)
};

}  // namespace menu
