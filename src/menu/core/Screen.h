#pragma once

#include <functional>
#include <string>

#include "menu/Menu.h"

namespace menu {

/// A screen or popup of the menu. There is no stack and no history: it is open exactly while its own object is active.
class Screen : public Component {
 public:
  bool IsOpen() const { return Owner().IsActiveSelf(); }

  /// Each show adds 1 to the quest value "Screen_" followed by this name.
  virtual std::string AnalyticsScreenName() const { return {}; }
  virtual void Hide();
  /// Clicks, then hides.
  virtual void Button_Close();
  /// What the back key does to it; by default, `Button_Close`.
  virtual void HandleEscape();

  REFLECT(Screen, Component, Hide, Button_Close)

 protected:
  void CountAndActivate();

  /// Clicks, hides, then answers with the action.
  void CloseWith(const std::function<void()>& action);

  /// Runs a kept action, if there is one. It runs on a copy, since it may show this screen anew.
  template <class Action, class... Args>
  static void Answer(Action action, const Args&... args) {
    if (action) action(args...);
  }
};

/// A screen that needs no settings. An override of `Show` fills the screen, then calls this one.
class ScreenBase : public Screen {
 public:
  virtual void Show() { CountAndActivate(); }

  REFLECT(ScreenBase, Screen, Show)
};

/// A screen that is shown with settings. An override of `Show` applies them, then calls `ScreenBaseOf::Show`. A class
/// cannot name its own nested type here, so a settings record stands before it and is aliased as `ScreenSettings`.
template <class... Settings>
class ScreenBaseOf : public Screen {
 public:
  virtual void Show(const Settings&...) { CountAndActivate(); }
};

}  // namespace menu
