#pragma once

#include "support/Game.h"

namespace campaign {

/// What a player does between runs, by finger: reads the popups, opens the chests of the stage just played, spends its
/// gems on skills and trades what they cannot use for coins, and spends the coins on weapon cards. It watches no video
/// and leaves the daily rewards, quests and gear alone, so a real player has more.
class MenuPlayer {
 public:
  explicit MenuPlayer(support::Game& game) : _game(game) {}

  /// From the end screen to the hub, with the chests opened.
  void ReturnFromRun(bool isWon);
  /// Returns the number of purchases.
  int Spend();
  void StartRun();
  /// All the coins that the gems have bought so far, and all the gems spent, on coins and skills.
  int CoinsFromGems() const { return _coinsFromGems; }
  int GemsSpent() const { return _gemsSpent; }

 private:
  /// Until none has come for that long. The hub fills its experience bar between one popup and the next.
  void DismissPopups(double quietSeconds = 3);
  void OpenChests();
  /// The dearest pack that the gems pay for, again and again, keeping what the next skill costs: skills are worth more.
  void BuyCoins();
  int BuyCards();
  int LearnSkills();

  support::Game& _game;
  int _coinsFromGems = 0;
  int _gemsSpent = 0;
};

}  // namespace campaign
