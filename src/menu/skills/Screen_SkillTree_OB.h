#pragma once

#include "menu/core/HubScreens.h"

namespace menu {

/// The page of the skills tab. `SkillTreeScreen` fills it.
class Screen_SkillTree_OB final : public BadgedScreen {
 public:
  std::string AnalyticsScreenName() const override { return "screen.skillTree"; }
  /// This tree asks for no mark on the hub.
  bool CanLevel() const { return false; }
  bool HasNews() const override { return CanLevel(); }
  /// Closes a node's popup before the page.
  void HandleEscape() override;
  void Button_Example();

  REFLECT(Screen_SkillTree_OB, ScreenBase, Button_Example)
};

}  // namespace menu
