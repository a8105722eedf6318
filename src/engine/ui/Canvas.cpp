/*
 * Works out how many pixels make a canvas unit, and enters each canvas in the shared `Canvases`
 * while it is enabled. A nested canvas takes its scale from the outermost one.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Display.h"
#include "engine/scene/Register.h"
#include "engine/ui/Canvases.h"

namespace engine {

REGISTER(Canvas)
REGISTER(CanvasScaler)

Canvas* Canvas::Outer() const { return Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr; }

float Canvas::ScaleFactor() const {
  if (const Canvas* outer = Outer()) return outer->ScaleFactor();
  const auto* scaler = Owner().Get<CanvasScaler>();
  const Vec2 reference = scaler ? scaler->ReferenceResolution() : CanvasScaler::kDesignSize;
  const Vec2 ratio = glm::max(Display::SafeArea().Size(), Vec2(1)) / glm::max(reference, Vec2(1));
  // The smaller ratio lets both axes fit: a safe area of 2060 by 4000 against 1030 by 1830 gives 2
  // and about 2.19, so 2.
  return std::min(ratio.x, ratio.y);
}

Insets Canvas::UnsafeEdges() const {
  const float scale = ScaleFactor();
  const Vec2 low = Display::SafeArea().Min() / scale;
  const Vec2 high = (Display::Size() - Display::SafeArea().Max()) / scale;
  return {low.x, high.y, high.x, low.y};
}

void Canvas::OnEnable() { Runtime::Slot<Canvases>().Add(*this); }
void Canvas::OnDisable() { Runtime::Slot<Canvases>().Remove(*this); }

}  // namespace engine
