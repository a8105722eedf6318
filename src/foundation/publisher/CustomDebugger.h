#pragma once

#include <functional>
#include <string>

#include "foundation/Foundation.h"

namespace foundation {

/// What a page of the debug menu is built from, top to bottom. It lives as long as the page.
class IDebugScreen {
 public:
  virtual ~IDebugScreen() = default;

  virtual void Button(std::string label, std::function<void()> action) = 0;
  /// `text` gives what the field starts with; `action` receives what it holds when the button is pressed.
  virtual void InputButton(std::string label, std::string placeholder, std::function<void(const std::string&)> action,
                           std::function<std::string()> text = {}) = 0;
  /// `value` is asked again at each refresh. A label with neither title nor value takes no room.
  virtual void Label(std::string title, std::function<std::string()> value = {}) = 0;
  virtual void Separator(float height) = 0;
  virtual void Space(float height) = 0;
  virtual void RefreshWidgets() = 0;
};

/// A page that the game adds to the publisher's debug menu with `Marlinth::AddDebugPage`.
class CustomDebugger {
 public:
  virtual ~CustomDebugger() = default;

  virtual std::string GetTitle() const = 0;
  /// Pages are listed from the lowest to the highest.
  virtual int GetOrderIndex() const = 0;
  /// Called once, when the page is first opened.
  virtual void SetupScreen(IDebugScreen& screen) = 0;
};

}  // namespace foundation
