#pragma once

#include "support/Game.h"

namespace campaign {

/// What a player does between runs, by finger: reads the popups, opens the chests of the stage just played and spends
/// everything on weapon cards and skills. It watches no video and leaves the daily rewards, quests and gear alone, so
/// a real player has more.
class MenuPlayer {
 public:
  explicit MenuPlayer(support::Game& game) : _game(game) {}

  /// From the end screen to the hub, with the chests opened.
  void ReturnFromRun(bool isWon);
  /// Returns the number of purchases.
  int Spend();
  void StartRun();

 private:
  /// Until none has come for that long. The hub fills its experience bar between one popup and the next.
  void DismissPopups(double quietSeconds = 3);
  void OpenChests();
  int BuyCards();
  int LearnSkills();

  support::Game& _game;
};

}  // namespace campaign
