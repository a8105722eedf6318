#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Roles.h"

namespace engine {

/// A rectangle that can be clicked. It squashes under the finger and dims while it is not interactable; both only
/// change how it is drawn, so tweens of its scale and colours go on undisturbed.
class Button : public Component, public IPointerHandler, public IBranchLook {
 public:
  Event<> Clicked;

  /// One that is not interactable still stops touches.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
  bool IsPressed() const { return _isPressed; }

  void OnPointerDown(const PointerEvent&) override { SetPressed(_interactable); }
  void OnPointerEnter(const PointerEvent&) override { SetPressed(_interactable); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(const PointerEvent&) override;

  Color BranchTint() const override { return _interactable ? kWhite : _disabledTint; }
  float BranchSaturation() const override { return _interactable ? 1 : _disabledSaturation; }
  float BranchScale() const override;

 protected:
  virtual void OnClick() { Clicked(); }

 private:
  void SetPressed(bool isPressed);

  bool _interactable = true;
  /// Its scale under the finger.
  float _squash = 0.92f;
  Color _disabledTint{0.55f, 0.53f, 0.66f, 1};
  /// Below 1, a button that is out of use also loses colour, so that a bright one does not merely turn muddy.
  float _disabledSaturation = 1;

  bool _isPressed = false;
  float _scaleAtChange = 1;
  double _changedAt = 0;

  REFLECT(Button, Component, Clicked, _interactable, _squash, _disabledTint, _disabledSaturation, SetInteractable)
};

}  // namespace engine
