#include "engine/graphics/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Ribbon.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

/// A trail keeps about this many marks, whatever the frame rate.
constexpr int kMarks = 12;

}  // namespace

REGISTER(TrailRenderer)

void TrailRenderer::OnLateFrame() {
  const double now = Time::Now();
  // The last mark that has expired is kept, so that the tail fades out instead of jumping.
  while (!_marks.empty() && now - _marks[_marks.size() > 1].time >= _time) _marks.erase(_marks.begin());

  const bool isJoined = std::exchange(_wasEmitting, _isEmitting) && !_marks.empty();
  if (!_isEmitting) return;
  _marks.reserve(2 * kMarks);
  // The newest mark is the head, which stays with the object until it is far enough from the one before.
  if (isJoined && _marks.back().isJoined && _marks.size() > 1 &&
      _marks.back().time - _marks[_marks.size() - 2].time < _time / kMarks) {
    _marks.pop_back();
  }
  _marks.push_back({Camera::Flatten(Owner().DrawnPose().position), now, isJoined});
}

void TrailRenderer::Draw(DrawList& list, const Affine& view) const {
  Ribbon ribbon(list, view, _sprite, {.isAdditive = _isAdditive});
  for (const Mark& mark : _marks) {
    if (!mark.isJoined) ribbon.End();
    const auto age = static_cast<float>(Time::Now() - mark.time);
    const float left = Clamp01(1 - age / _time);
    ribbon.Add({mark.point + Camera::Flatten(_drift) * age, _width * left, _color.WithAlpha(_color.a * left), left});
  }
  ribbon.End();
}

}  // namespace engine
