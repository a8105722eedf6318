#pragma once

#include "menu/core/Screen.h"

namespace menu {

/// The page of the heroes tab. `MetaHeroesScreen` fills it.
class Screen_Heroes final : public ScreenBase {
 public:
  std::string AnalyticsScreenName() const override { return "screen.heroes"; }

  REFLECT(Screen_Heroes, ScreenBase)
};

}  // namespace menu
