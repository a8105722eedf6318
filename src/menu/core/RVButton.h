#pragma once

#include "menu/Menu.h"

namespace engine {
class Button;
}

namespace menu {

/// Marks a rewarded-video offer that the game does not serve: its button never takes a press.
class RVButton final : public Component {
 public:
  void OverrideInactive(bool inactive) { _overrideInactive = inactive; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  Ref<Button> _button;
  bool _overrideInactive = false;

  REFLECT(RVButton, Component, _button, _overrideInactive)
};

}  // namespace menu
