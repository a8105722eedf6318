#pragma once

#include "app/App.h"
#include "foundation/publisher/CustomDebugger.h"

namespace foundation {
class Currency;
}

namespace app {

/// The game's page in the testers' menu. A cheat works only while the scene that it acts on is loaded. A message stays
/// until another takes its place.
class GameProgressCustomDebugger final : public CustomDebugger {
 public:
  std::string GetTitle() const override { return "Game Debug Options"; }
  int GetOrderIndex() const override { return 0; }
  void SetupScreen(IDebugScreen& screen) override;

 private:
  void AddCoins(const std::string& text);
  void AddGems(const std::string& text);
  void AddCurrency(Currency& currency, const std::string& text, std::string& error);
  void UnlockAllStages();

  std::function<void()> _refresh;
  std::string _coinsError;
  std::string _gemsError;
  std::string _godmodeError;
  std::string _frenzyError;
  std::string _unlockAllStagesError;
};

}  // namespace app
