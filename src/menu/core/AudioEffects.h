#pragma once

#include "menu/Menu.h"

namespace engine {
class AudioClip;
}

namespace menu {

/// The clicks of the menu's buttons.
class AudioEffects final : public Component {
 public:
  static void Button();
  /// One of the clicks at random; null when the scene has none.
  static const AudioClip* ButtonClip();

 private:
  void OnCreate() override;

  std::vector<const AudioClip*> _buttonClips;

  REFLECT(AudioEffects, Component, _buttonClips)
};

/// How nearly every button answers a press: a click and a light impact.
void Click();

}  // namespace menu
