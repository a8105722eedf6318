#pragma once

#include "menu/Menu.h"

namespace engine {
class Sound;
}

namespace menu {

/// The clicks of the menu's buttons.
class AudioEffects final : public Component {
 public:
  static void Button();
  /// One of the clicks at random; null when the scene has none.
  static const Sound* ButtonClip();

 private:
  void OnCreate() override;

  std::vector<const Sound*> _buttonClips;

  REFLECT(AudioEffects, Component, _buttonClips)
};

/// How nearly every button answers a press: a click and a light impact.
void Click();

}  // namespace menu
