#pragma once

#include "menu/core/Screen.h"

namespace menu {

/// How the currency shop is opened. It stands here so that any screen can send the player there.
struct ShopSettings {
  enum class FocusTarget { None, Coins, Gems };

  FocusTarget Focus = FocusTarget::None;
};
REFLECT_ENUM(ShopSettings::FocusTarget, None, Coins, Gems)

/// The base of `Screen_Shop`.
using ShopScreen = ScreenBaseOf<ShopSettings>;

}  // namespace menu
