#pragma once

#include "run/core/Screens.h"

namespace run {

/// A popup that interrupts play. It asks for its turn with `TryShow`; only the queue calls `Show`.
class BaseGameScreen : public Component {
 public:
  /// Raised once the object is inactive, so a handler may show the screen again.
  Signal<BaseGameScreen&> Closed;

  bool IsVisible() const { return _isVisible; }
  virtual bool ToPauseGame() const = 0;

  void TryShow();
  virtual void Show();
  virtual void Hide();

 private:
  Injected<IScreenManager> _screenManager;
  bool _isVisible = false;

  REFLECT(BaseGameScreen, Component, _screenManager, TryShow, Hide)
};

}  // namespace run
