/*
 * Waits in OnFrame for the connection, then runs Load once, which leads through the title or
 * directly to GoToLoadingScreen, and from there to GoToMainMenu. The first-load flag belongs to
 * the process and not to the component, so a menu scene that is loaded again takes the short way.
 */
#include "menu/startup/MenuManager.h"

#include "engine/audio/Sound.h"
#include "engine/scene/Scenes.h"
#include "foundation/app/AudioManager.h"
#include "foundation/helpers/BetterTimer.h"
#include "foundation/helpers/DateHelpers.h"
#include "menu/startup/ConnectivityManager.h"
#include "menu/startup/GameManager.h"
#include "menu/startup/Popup_Terms.h"
#include "menu/startup/Screen_Loading.h"
#include "menu/startup/Screen_Title.h"
#include "progress/gamedata/GameData.h"
#include "progress/gamedata/OwedRun.h"

namespace menu {
namespace {

constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kLoadingSeconds = 2;
constexpr float kFullBarSeconds = 1;
constexpr float kDirectSeconds = 0.1f;
/// A first login that was never stored, or cannot be read, lies further back than this.
constexpr TimeSpan kCentury = TimeSpan::FromDays(36525);

struct Process {
  /// No menu has reached the hub yet.
  bool isFirstLoad = true;
};

bool& FirstLoad() { return Runtime::Slot<Process>().isFirstLoad; }

}  // namespace

REGISTER(MenuManager)

void MenuManager::ResetFirstLoad() { FirstLoad() = true; }

void MenuManager::OnCreate() {
  // A run whose end screen was cut short by the game stopping, or left some other way, is owed without its multiplier,
  // before the hub looks for its result.
  OwedRun::CreditRest(1);
  _screenTitle->Hide();
  _screenLoading->Hide();
}

void MenuManager::OnStart() {
  _connectivityManager = Scenes::FindComponent<ConnectivityManager>();
  GameManager::ValidateManager();
  AudioManager::ChangeBackground(_audioClip, kMusicFadeSeconds);
}

void MenuManager::OnFrame() {
  if (_finishedConnectionCheck) return;
  // A scene without a ConnectivityManager passes the check at once.
  if (_connectivityManager && _connectivityManager->Status() != ConnectivityManager::ConnectionStatus::Connected)
    return;
  // Set before Load, and not cleared again, so a connection lost later does not restart the way to
  // the hub.
  _finishedConnectionCheck = true;
  Load();
}

void MenuManager::Load() {
  if (GameData::FirstLogin() < DateHelpers::Now() - kCentury) {
    FirstLoginSetup();
    GameData::SetFirstLogin(DateHelpers::Now());
    _skipToGame = _skipToGameOnFirstSession;
  }
  // After the first load the title is skipped whatever the settings are. On the first load it is
  // skipped only with _autoStart and no terms to answer, so the title is up whenever the terms are
  // asked for.
  if (!FirstLoad() || (_autoStart && !NeedsTerms())) return GoToLoadingScreen();
  _screenTitle->Show({.Start = [this] { GoToLoadingScreen(); }});
}

bool MenuManager::NeedsTerms() const { return FirstLoad() && _forceTerms && !GameData::AgreeToTerms(); }

void MenuManager::GoToLoadingScreen() {
  if (NeedsTerms()) {
    return _popupTerms->Show({.Result = [this](bool agreed) {
      // Declining leaves the title up, and its start button asks again.
      if (!agreed) return;
      // Must be stored before the call below, which would otherwise find the terms still open and
      // show the popup again.
      GameData::SetAgreeToTerms(true);
      GoToLoadingScreen();
    }});
  }
  _screenTitle->Hide();
  if (!FirstLoad() || _skipToMenu) {
    Delay(this, kDirectSeconds, [this] { GoToMainMenu(); });
  } else {
    _screenLoading->Show();
    StartRoutine(this, FillLoadingBar());
  }
}

Routine MenuManager::FillLoadingBar() {
  for (float time = 0; time < kLoadingSeconds;) {
    co_await NextFrame();
    time += BetterTimer::DeltaTime();
    _screenLoading->UpdateValue(time / kLoadingSeconds);
  }
  // The bar eases after its target and still lags when the target reaches 1, so it gets a further
  // second to fill.
  Delay(this, kFullBarSeconds, [this] { GoToMainMenu(); });
}

void MenuManager::GoToMainMenu() {
  // Drops the delays still waiting on this object, so that none of them brings about a second
  // arrival.
  CancelDelays(this);
  FirstLoad() = false;
  _hasArrived = true;
  if (_skipToGame) {
    // A negative value hides only the bar. The loading screen itself is not hidden here, unlike on
    // the way to the hub.
    _screenLoading->UpdateValue(-1);
    return _screenMainMenu->StartBattle();
  }
  _screenLoading->Hide();
  _screenMainMenu->Show();
  _statusBar->Show();
  _menuButtons->Show();
}

}  // namespace menu
