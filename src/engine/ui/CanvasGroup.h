#pragma once

#include "engine/animation/Fadeable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Roles.h"

namespace engine {

/// Fades or disables a whole branch.
class CanvasGroup final : public Component, public IBranchLook, public IFadeable {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) override { _alpha = Clamp01(alpha); }
  /// A branch that is not interactable still stops touches, but does nothing with them.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

  Color BranchTint() const override { return kWhite.WithAlpha(_alpha); }

 private:
  float _alpha = 1;
  bool _interactable = true;

  REFLECT(CanvasGroup, Component, _alpha, _interactable, SetAlpha, SetInteractable)
};

/// Cuts the children off at the edge of this rectangle.
class RectMask final : public Component, public IBranchLook {
 public:
  bool ClipsBranch() const override { return true; }
};

/// Stops touches from reaching what lies behind this rectangle. Images and texts never do by themselves.
class TouchBlocker final : public Component, public IPointerHandler {};

}  // namespace engine
