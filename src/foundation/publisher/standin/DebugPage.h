/*
 * Holds the state behind a debug column: four reflected templates that the widget methods
 * instantiate, and the list of labels that a refresh rewrites.
 */
#pragma once

#include "foundation/publisher/CustomDebugger.h"

namespace engine {
class Text;
}

namespace foundation {

/// A column of the debug menu. Each widget is a copy of a template, named by its label.
class DebugPage final : public Component, public IDebugScreen {
 public:
  void Button(std::string label, std::function<void()> action) override;
  void InputButton(std::string label, std::string placeholder, std::function<void(const std::string&)> action,
                   std::function<std::string()> text) override;
  void Label(std::string title, std::function<std::string()> value) override;
  void Separator(float height) override;
  void Space(float height) override;
  void RefreshWidgets() override;

 private:
  // Pairs a label's text with what it shows. An empty `value` function is allowed and leaves the
  // title alone.
  struct LiveLabel {
    Ref<Text> text;
    std::string title;
    std::function<std::string()> value;
  };

  GameObject& Add(const GameObject& widget);
  void SetUpButton(GameObject& widget, std::string label, std::function<void()> action);

  Template<GameObject> _button;
  Template<GameObject> _inputButton;
  Template<GameObject> _label;
  Template<GameObject> _separator;
  // Grows with each `Label` call and is never pruned here, so the text objects must exist whenever
  // the page is refreshed.
  std::vector<LiveLabel> _labels;

  REFLECT(DebugPage, Component, _button, _inputButton, _label, _separator)
};

}  // namespace foundation
