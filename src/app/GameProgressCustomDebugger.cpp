/*
 * Builds the testers' page of cheats and carries out what its buttons ask. `SetupScreen` lays out
 * the widgets once; a press then acts on the currencies, on the loaded run through
 * `GameplayDebugPopup`, or on the menu through `MenuDebugManager`. Outcomes are written into the
 * message fields, which the labels read anew, so each press ends with `_refresh`.
 */
#include "app/GameProgressCustomDebugger.h"

#include "foundation/currencies/Currency.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/hub/MenuDebugManager.h"
#include "progress/gamedata/GameData.h"
#include "run/tools/GameplayDebugPopup.h"

namespace app {

using Popup = run::GameplayDebugPopup;

void GameProgressCustomDebugger::SetupScreen(IDebugScreen& screen) {
  // The label holds a reference to the field, not a copy of its text, so a later message shows
  // after a refresh. Pass it only strings that outlive the screen, such as this object's fields.
  const auto label = [&](const std::string& message) { screen.Label("", [&message] { return message; }); };
  const auto gap = [&] {
    screen.Separator(10);
    screen.Space(20);
  };
  // `message`, if there is one, says that no run is loaded, or else `done`, if there is that.
  const auto cheat = [&](const char* name, void (Popup::*action)(), std::string* message = nullptr,
                         const char* done = nullptr) {
    // The parameters are captured by value, because the press comes long after this call has
    // returned.
    screen.Button(name, [this, action, message, done] {
      // Looked up at each press, since the run may have been loaded or left since the page was
      // built.
      Popup* popup = Popup::Instance();
      if (popup) (popup->*action)();
      const char* outcome = popup ? done : "GameplayDebugPopup instance not found.";
      // "Enter Godmode" writes "Godmode activated." in a run and the "not found" text outside one.
      // "Win Level" has no `done`, so in a run it leaves the message alone, and "Level Up" has no
      // message and so fails silently.
      if (message && outcome) *message = outcome;
      _refresh();
    });
  };

  screen.InputButton("Add Coins", "Amount", [this](const std::string& text) { AddCoins(text); });
  label(_coinsError);
  screen.InputButton("Add Gems", "Amount", [this](const std::string& text) { AddGems(text); });
  label(_gemsError);
  gap();
  cheat("Win Level", &Popup::WinLevel, &_coinsError);
  cheat("Lose Level", &Popup::LoseLevel, &_coinsError);
  cheat("Level Up", &Popup::LevelUp);
  cheat("Open Stage Debug", &Popup::OpenStageDebug);
  gap();
  cheat("Enter Godmode", &Popup::EnterGodmode, &_godmodeError, "Godmode activated.");
  label(_godmodeError);
  cheat("Enter Frenzy", &Popup::EnterFrenzy, &_frenzyError, "Frenzy activated.");
  label(_frenzyError);
  gap();
  cheat("Refresh Super", &Popup::RefreshSuper);
  gap();
  cheat("Spawn Gate", &Popup::SpawnGate);
  gap();
  cheat("Speed X2", &Popup::SetSpeedX2);
  cheat("Normal Speed", &Popup::SetNormalSpeed);
  gap();
  screen.Label("Unlock All Stages in the menu screen and then restart the game.");
  screen.Button("Unlock All Stages", [this] { UnlockAllStages(); });
  label(_unlockAllStagesError);
  gap();
  // Can be set last because the buttons reach it through `this` when pressed. It refers to
  // `screen`, which must therefore exist for as long as its buttons can be pressed.
  _refresh = [&screen] { screen.RefreshWidgets(); };
}

void GameProgressCustomDebugger::AddCoins(const std::string& text) {
  AddCurrency(*GameData::Currency_Coins(), text, _coinsError);
}

void GameProgressCustomDebugger::AddGems(const std::string& text) {
  AddCurrency(*GameData::Currency_Gems(), text, _gemsError);
}

void GameProgressCustomDebugger::AddCurrency(Currency& currency, const std::string& text, std::string& error) {
  if (const std::optional<int> amount = TextHelpers::WholeNumber(text)) {
    currency.ChangeValue(*amount);
  } else {
    error = "The amount should be an integer";
  }
  _refresh();
}

void GameProgressCustomDebugger::UnlockAllStages() {
  if (auto* manager = menu::MenuDebugManager::Instance()) {
    manager->UnlockAllStages();
  } else {
    _unlockAllStagesError = "MenuDebugManager instance not found.";
  }
  _refresh();
}

}  // namespace app
