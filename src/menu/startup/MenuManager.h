#pragma once

#include "menu/core/IMainMenu.h"
#include "menu/core/Screen.h"

namespace engine {
class Sound;
}

namespace menu {

class ConnectivityManager;
class Popup_Terms;
class Screen_Loading;
class Screen_Title;

/// Takes the menu scene from its load to the hub: by way of the title, the terms and the loading bar the first time
/// in a process, and straight there after a run. Nothing happens before the connectivity check is passed.
class MenuManager : public Component {
 public:
  static void ResetFirstLoad();

  /// Whether the way is done: the hub is up, or a battle is starting.
  bool HasArrived() const { return _hasArrived; }

 protected:
  /// Once, in the player's first session.
  virtual void FirstLoginSetup() {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Load();
  bool NeedsTerms() const;
  void GoToLoadingScreen();
  Routine FillLoadingBar();
  void GoToMainMenu();

  Ref<Screen_Title> _screenTitle;
  Ref<Screen_Loading> _screenLoading;
  Ref<IMainMenu> _screenMainMenu;
  Ref<ScreenBase> _statusBar;
  Ref<ScreenBase> _menuButtons;
  Ref<Popup_Terms> _popupTerms;
  const Sound* _audioClip = nullptr;
  /// Skips the title when the terms need no answer.
  bool _autoStart = false;
  bool _forceTerms = true;
  /// Skips the loading bar.
  bool _skipToMenu = false;
  bool _skipToGameOnFirstSession = false;

  Ref<ConnectivityManager> _connectivityManager;
  bool _finishedConnectionCheck = false;
  bool _skipToGame = false;
  bool _hasArrived = false;

  REFLECT(MenuManager, Component, _screenTitle, _screenLoading, _screenMainMenu, _statusBar, _menuButtons, _popupTerms,
          _audioClip, _autoStart, _forceTerms, _skipToMenu, _skipToGameOnFirstSession)
};

}  // namespace menu
