#pragma once

#include "menu/core/Screen.h"

namespace menu {

/// The page of the weapons tab. `AttacksUpgradesScreen` fills it.
class Screen_Abilities final : public ScreenBase {
 public:
  std::string AnalyticsScreenName() const override { return "screen.abilities"; }
  /// Weapons level up by themselves, so none ever waits for the player.
  bool CanLevel() const { return false; }
  void Button_Example();

  static bool CanAfford(int amount);
  /// Changes the coins by `amount`, so a price is negative.
  static void Pay(int amount);
  /// The first read of an id stores 0 under it.
  static int GetAbilityLevel(const std::string& id);
  static int GetAbilityProgression(const std::string& id);
  static void SetAbilityLevel(const std::string& id, int level);
  static void SetAbilityProgression(const std::string& id, int progression);

  REFLECT(Screen_Abilities, ScreenBase, Button_Example)
};

}  // namespace menu
