#pragma once

#include "engine/animation/Tween.h"
#include "foundation/Foundation.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace foundation {

/// Tints one graphic while the button beside it is not interactable.
class ButtonInteractable : public Component {
  void OnCreate() override;
  void OnFrame() override;

  Ref<Button> _button;
  Ref<Graphic> _source;
  Color _overlayColor{0.5f, 0.5f, 0.5f, 1};
  bool _interactable = true;
  Tween _fade;

  REFLECT(ButtonInteractable, Component, _source, _overlayColor)
};

class ButtonInteractable_Image final : public ButtonInteractable {};
class ButtonInteractable_Text final : public ButtonInteractable {};

}  // namespace foundation
