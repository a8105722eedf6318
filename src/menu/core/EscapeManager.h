#pragma once

#include "menu/core/Screen.h"

namespace menu {

/// Hands the back key to the topmost open screen. With none open, two quick presses quit.
class EscapeManager final : public Component {
  void OnCreate() override;
  void OnFrame() override;

  /// The first that is open gets the key.
  std::vector<Ref<Screen>> _screens;
  /// In drawing order. The screens directly under them join `_screens`, topmost first.
  std::vector<Ref<GameObject>> _layers;
  /// 0 never quits.
  float _exitDoubleTapTime = 0.2f;
  float _exitTime = -1;

  REFLECT(EscapeManager, Component, _screens, _layers, _exitDoubleTapTime)
};

}  // namespace menu
