/*
 * Moves the content by finger, then lets it coast or spring back. OnBeginDrag and OnDrag track an
 * unresisted position in _pulledTo and show it through Stretch, measuring _velocity as they go.
 * After OnEndDrag, OnLateFrame carries on from that velocity. Limits come from LaidOutRange, which
 * CurrentRange refreshes by laying out first.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

/// Rates of decay, each per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;

// Coasting slower than this, in canvas units a second, comes to a stop.
constexpr float kRestSpeed = 8;
/// How far beyond an end the hardest pull gets.
constexpr float kMostStretch = 320;

// Follows at half the finger's pace at first and nears kMostStretch without reaching it: a pull of
// 640 shows as 160.
float Stretch(float pull) { return pull * kMostStretch / (std::abs(pull) + 2 * kMostStretch); }
// The inverse of Stretch, so 160 gives 640 again. The floor of 1 avoids dividing by zero at the
// full stretch.
float PullFor(float stretch) { return stretch * 2 * kMostStretch / std::max(1.f, kMostStretch - std::abs(stretch)); }

}  // namespace

REGISTER(ScrollView)

ScrollView::Range ScrollView::LaidOutRange() const {
  const int axis = Axis();
  const Rect view = RectTransform::Of(*_content->Owner().Parent()).LaidOutRect();
  const Rect content = _content->LaidOutRect();
  if (content.Size()[axis] <= view.Size()[axis]) return {};
  const float origin = _content->Owner().Origin()[axis];
  // A view from -200 to 200 and content from -500 to 500 with its origin at 0 give -300 to 300; at
  // -300 the content's top meets the view's.
  return {view.Max()[axis] - origin - content.Max()[axis], view.Min()[axis] - origin - content.Min()[axis]};
}

ScrollView::Range ScrollView::CurrentRange() const {
  // Called only for its side effect of settling the content and its ancestors.
  _content->LocalRect();
  return LaidOutRange();
}

void ScrollView::SetScroll(float scroll) {
  Vec2 position = _content->AnchoredPosition();
  position[Axis()] = scroll;
  _content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition() const {
  const Range range = CurrentRange();
  if (range.low == range.high) return _horizontal ? 0 : 1;
  // Runs against the scroll, as moving the content down shows its top: in a range of -300 to 300,
  // a scroll of 150 gives 0.25.
  return (range.high - Scroll()) / (range.high - range.low);
}

void ScrollView::SetNormalizedPosition(float position) {
  const Range range = CurrentRange();
  SetScroll(Lerp(range.high, range.low, position));
  StopMovement();
  _isMovedByFinger = false;
}

void ScrollView::ScrollTo(const RectTransform& target) {
  const RectTransform& view = RectTransform::Of(Owner());
  // What the content must move by for the target's centre to meet the view's.
  const Vec2 step = view.LocalRect().Center() - view.ScreenToLocal(target.ScreenCenter());
  const Range range = CurrentRange();
  SetScroll(Clamp(Scroll() + step[Axis()], range.low, range.high));
  StopMovement();
  _isMovedByFinger = false;
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
  const Vec2 travel = glm::abs(event.position - event.start);
  // Equal travel on both axes counts as along this one. Without content no drag is taken, which
  // the drag methods rely on.
  return _content && travel[Axis()] >= travel[1 - Axis()];
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  // Caught while springing back, it goes on from where it is.
  const float excess = CurrentRange().Excess(Scroll());
  // The end plus the pull that would show this excess, so the first OnDrag does not jump.
  _pulledTo = Scroll() - excess + PullFor(excess);
  _isDragging = _isMovedByFinger = true;
  DragBegan();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float scale = Owner().WorldScale()[Axis()];
  if (scale == 0) return;
  const float before = Scroll();
  // The finger moves in screen points and the scroll in canvas units.
  _pulledTo += event.delta[Axis()] / scale;
  const float excess = CurrentRange().Excess(_pulledTo);
  SetScroll(_pulledTo - excess + (_elastic ? Stretch(excess) : 0));

  if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
    // The exponential makes the smoothing independent of frame rate; a frame of 1/60 second takes
    // in about a third of the new speed.
    _velocity = Lerp(_velocity, (Scroll() - before) / seconds, 1 - std::exp(-kVelocitySmoothing * seconds));
  }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  _isDragging = false;
  // With the speed gone, content left beyond an end still springs back.
  if (!_inertia || !IsActiveAndEnabled()) StopMovement();
  DragEnded();
}

void ScrollView::OnLateFrame() {
  // Reads the last layout, so a view at rest does not lay anything out.
  if (_isDragging || !_content || (_velocity == 0 && LaidOutRange().Excess(Scroll()) == 0)) return;
  const Range range = CurrentRange();
  const float seconds = std::min(Time::UnscaledDelta(), 0.1f);

  if (const float excess = range.Excess(Scroll()); excess != 0) {
    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float decay = std::exp(-kSpring * seconds);
    // With an excess of 100, no speed and 0.1 seconds, drive is 140 and about 59 remains.
    const float drive = (_velocity + kSpring * excess) * seconds;
    const float remaining = (excess + drive) * decay;
    _velocity = (_velocity - kSpring * drive) * decay;
    // A change of sign means the end was crossed, so it settles there and does not swing through.
    const bool isBack = !_elastic || remaining * excess <= 0 || std::abs(remaining) < 0.5f;
    const float end = Clamp(Scroll(), range.low, range.high);
    SetScroll(isBack ? end : end + remaining);
    if (isBack) StopMovement();
    return;
  }
  _velocity *= std::exp(-kFriction * seconds);
  if (std::abs(_velocity) < kRestSpeed) StopMovement();
  const float scroll = Scroll() + _velocity * seconds;
  // Elastic content may pass the end here with its speed intact, and the spring takes over in the
  // next frame.
  SetScroll(_elastic ? scroll : Clamp(scroll, range.low, range.high));
  if (!_elastic && range.Excess(scroll) != 0) StopMovement();
}

}  // namespace engine
