/*
 * Builds a column of debug widgets and keeps its live labels current. The public methods
 * instantiate a template under this page's owner, or for a space create an empty object there.
 * Buttons of both kinds are wired by one helper, while labels are remembered and get their text
 * only when `RefreshWidgets` runs.
 */
#include "foundation/publisher/standin/DebugPage.h"

#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"

namespace foundation {

REGISTER(DebugPage)

GameObject& DebugPage::Add(const GameObject& widget) { return Instantiate(widget, &Owner()); }

void DebugPage::SetUpButton(GameObject& widget, std::string label, std::function<void()> action) {
  engine::Button& button = *widget.GetInChildren<engine::Button>();
  // The search starts at the button, not at the widget, so the texts of an input row's field are
  // not mistaken for the button's own.
  button.Owner().GetInChildren<Text>()->SetText(label);
  button.Owner().SetName(std::move(label));
  button.Clicked.Subscribe(this, std::move(action));
}

void DebugPage::Button(std::string label, std::function<void()> action) {
  SetUpButton(Add(*_button), std::move(label), std::move(action));
}

void DebugPage::InputButton(std::string label, std::string placeholder, std::function<void(const std::string&)> action,
                            std::function<std::string()> text) {
  GameObject& row = Add(*_inputButton);
  const Ref<TextField> field = row.GetInChildren<TextField>();
  field->Owner().SetName(label + " Input");
  field->Owner().Find("Placeholder")->Get<Text>()->SetText(placeholder);
  if (text) field->SetText(text());
  // Reads the field at the press, so the action gets what has been typed by then.
  SetUpButton(row, std::move(label), [field, action = std::move(action)] { action(field->Value()); });
}

void DebugPage::Label(std::string title, std::function<std::string()> value) {
  _labels.push_back({Add(*_label).Get<Text>(), std::move(title), std::move(value)});
}

void DebugPage::Separator(float height) { RectTransform::Of(Add(*_separator)).SetHeight(height); }

void DebugPage::Space(float height) { RectTransform::Of(GameObject::Create("Space", &Owner())).SetHeight(height); }

void DebugPage::RefreshWidgets() {
  for (const LiveLabel& label : _labels) {
    const std::string value = label.value ? label.value() : "";
    // Title "Level" and value "3" give "Level 3". If either is empty no space is added, and if
    // both are, the label is hidden below.
    const std::string text = label.title + (label.title.empty() || value.empty() ? "" : " ") + value;
    label.text->SetText(text);
    label.text->Owner().SetActive(!text.empty());
  }
}

}  // namespace foundation
