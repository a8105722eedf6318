/*
 * Turns the display's safe area into anchors and lets objects inside undo the inset on chosen
 * sides. `SafeArea` looks for a change on each frame, sets its anchors and then raises its event;
 * `SafeAreaStretch` listens while enabled and answers with negative margins.
 */
#include "foundation/widgets/SafeArea.h"

#include "engine/core/Display.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

REGISTER(SafeArea)
REGISTER(SafeAreaStretch)

void SafeArea::OnCreate() {
  Panel = Owner().Get<RectTransform>();
  if (!Panel) {
    Log::Error("Cannot apply the safe area: no rectangle transform was found on {}", Owner().Path());
    Owner().Destroy();
  }
  Refresh();
}

void SafeArea::Refresh() {
  if (!Panel || (Display::SafeArea() == LastSafeArea && Display::Size() == LastScreenSize)) return;
  // Remembered before the checks below, so a rejected reading is not tried again until it changes.
  LastSafeArea = Display::SafeArea();
  LastScreenSize = Display::Size();
  if (LastScreenSize.x < 1 || LastScreenSize.y < 1) return;

  const Vec2 conforms(ConformX, ConformY);
  // On a 1000 by 2000 screen, a safe area from (0, 100) to (1000, 1900) gives anchors (0, 0.05)
  // and (1, 0.95). An axis that does not conform keeps 0 and 1.
  const Vec2 min = conforms * LastSafeArea.Min() / LastScreenSize;
  const Vec2 max = conforms * LastSafeArea.Max() / LastScreenSize + (Vec2(1) - conforms);
  if (std::min({min.x, min.y, max.x, max.y}) < 0) return;
  Panel->SetAnchors(min, max);
  _onSafeAreaChange(*Panel);
}

void SafeAreaStretch::OnCreate() {
  _transform = &RectTransform::Of(Owner());
  if (!_safeArea) _safeArea = Owner().GetInParents<SafeArea>();
}

void SafeAreaStretch::OnEnable() {
  // Subscribing also refreshes at once if the panel exists, which catches up on changes missed
  // while disabled.
  _safeArea->OnSafeAreaChanged(this, [this](const RectTransform& panel) { Refresh(panel); });
}

void SafeAreaStretch::OnDisable() {
  if (_safeArea) _safeArea->Unsubscribe(this);
}

void SafeAreaStretch::Refresh(const RectTransform& panel) {
  const Vec2 screen = RectTransform::Of(*panel.Owner().Parent()).Size();
  // Converts the anchors back to inset lengths: 0.05 of 2000 is 100, so the bottom margin becomes
  // -100.
  const Vec2 low = panel.AnchorMin() * screen;
  const Vec2 high = (Vec2(1) - panel.AnchorMax()) * screen;
  Insets margin = _transform->Margin();
  if (_stretchArea & Left) margin.left = -low.x;
  if (_stretchArea & Bottom) margin.bottom = -low.y;
  if (_stretchArea & Right) margin.right = -high.x;
  if (_stretchArea & Top) margin.top = -high.y;
  _transform->SetMargin(margin);
  _onScaleChanged();
}

}  // namespace foundation
