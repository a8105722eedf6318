#pragma once

#include "engine/ui/Ui.h"
#include "menu/Menu.h"

namespace menu {

/// A copy of a row whose first child is an icon and which holds one label.
struct ParameterRow {
  static ParameterRow Add(const GameObject& rowTemplate, const Sprite* sprite);
  /// Replaces the template's copies with one row for each primary attribute.
  static std::vector<ParameterRow> ForPrimaryAttributes(GameObject& rowTemplate);

  Ref<GameObject> row;
  Ref<Image> icon;
  Ref<Text> label;
};

}  // namespace menu
