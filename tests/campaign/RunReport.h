#pragma once

#include <vector>

#include "support/Bot.h"

namespace campaign {

/// How one run went, as a designer looking over the player's shoulder would note it.
struct RunReport {
  bool isWon = false;
  /// From the first touch to the end screen, by the player's watch.
  double seconds = 0;
  double bossSeconds = 0;
  int heartsLost = 0;
  int levelUps = 0;
  int upgrades = 0;
  int superAttacks = 0;
  int mostProjectiles = 0;
  int killPercent = 0;
  int coins = 0;
  /// Times that play stopped for a screen: level-ups, hints and offers, the revive's included.
  int pauses = 0;
  /// The length of each kill streak.
  std::vector<int> streaks;
};

/// Has the bot play the run that is on the screen to its end screen. Throws if the run hangs.
RunReport PlayAndReport(support::Driver& driver, std::uint64_t seed,
                        const support::Skill& skill = support::kStrongPlayer);

}  // namespace campaign
