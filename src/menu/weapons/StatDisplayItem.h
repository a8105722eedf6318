#pragma once

#include "engine/ui/Text.h"
#include "menu/Menu.h"

namespace menu {

/// A stat's value beside what the next level adds to it.
class StatDisplayItem final : public Component {
 public:
  /// An addition of 0 is left blank.
  void SetValues(float current, float addition);
  void SetValues(int current, int addition);

 private:
  Ref<Text> _txtCurrentValue;
  Ref<Text> _txtUpgradeAddedValue;

  REFLECT(StatDisplayItem, Component, _txtCurrentValue, _txtUpgradeAddedValue)
};

}  // namespace menu
