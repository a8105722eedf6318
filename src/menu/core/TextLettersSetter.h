#pragma once

#include "menu/Menu.h"

namespace menu {

/// Sets the number from which amounts are written with a letter, as in "12K".
class TextLettersSetter final : public Component {
  void OnCreate() override;

  int _startLetters = 10000;

  REFLECT(TextLettersSetter, Component, _startLetters)
};

}  // namespace menu
