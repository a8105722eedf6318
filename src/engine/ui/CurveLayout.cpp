/*
 * Places children by distance along a curve. `Samples` turns the points, or the circle, into short
 * straight steps with running distances, and keeps them after the first call; `PointAt` searches
 * those. `AdmitChildren` keeps the line of places, and `Arrange` gives each place its point.
 */
#include "engine/ui/CurveLayout.h"

#include "engine/scene/Register.h"

namespace engine {
namespace {

constexpr int kStepsPerCircle = 64;
constexpr int kStepsPerSegment = 12;

}  // namespace

REGISTER(CurveLayout)

void CurveLayout::SetStartOffset(float offset) {
  _startOffset = offset;
  Arrange();
}

Vec3 CurveLayout::Spline(int segment, float t) const {
  const int count = static_cast<int>(_points.size());
  // A closed curve wraps round, so with 4 points index 5 is point 1. An open one repeats its end
  // points as the missing neighbours.
  const auto at = [&](int i) { return _points[_closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
  const Vec3 a = at(segment - 1), b = at(segment), c = at(segment + 1), d = at(segment + 2);
  if (!_smooth) return Lerp(b, c, t);
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

const std::vector<CurveLayout::Sample>& CurveLayout::Samples() const {
  if (!_samples.empty()) return _samples;
  const int segments = static_cast<int>(_points.size()) - (_closed ? 0 : 1);
  const int steps = _points.empty() ? kStepsPerCircle : segments * kStepsPerSegment;
  // The last step lands on the next segment at `t` 0, which is the end itself: 3 open points give
  // 24 steps, and step 24 is the third point.
  for (int i = 0; i <= steps; ++i) {
    const Vec3 point = _points.empty()
                           ? Yaw(360.f * static_cast<float>(i) / kStepsPerCircle) * kForward * _radius
                           : Spline(i / kStepsPerSegment, static_cast<float>(i % kStepsPerSegment) / kStepsPerSegment);
    _samples.push_back({point, i == 0 ? 0 : _samples.back().distance + Distance(_samples.back().point, point)});
  }
  return _samples;
}

float CurveLayout::CurveLength() const { return Samples().back().distance; }

Vec3 CurveLayout::PointAt(float distance) const {
  const auto& samples = Samples();
  const float length = CurveLength();
  if (length <= 0) return samples.front().point;
  // The last child of an open curve belongs on its end, rounding or not.
  if (distance < 0 || distance > length * 1.0001f) distance = Repeat(distance, length);
  // The first and last samples are left out of the search, so the result always has a sample
  // before it and is never past the end.
  const auto next = std::lower_bound(samples.begin() + 1, samples.end() - 1, distance,
                                     [](const Sample& sample, float key) { return sample.distance < key; });
  return Lerp(next[-1].point, next->point, InverseLerp(next[-1].distance, next->distance, distance));
}

bool CurveLayout::AdmitChildren() {
  bool isAnyLeft = false;
  for (Ref<GameObject>& member : _line) {
    // The emptied place stays in the line, which keeps the others where they are. Only when no
    // member is left does the line start afresh.
    if (member && member->Parent() != &Owner()) member = nullptr;
    if (member) isAnyLeft = true;
  }
  if (!isAnyLeft) _line.clear();
  const std::size_t before = _line.size();
  for (GameObject* child : Owner().Children()) {
    if (child->IsActiveSelf() && !Contains(_line, child)) _line.emplace_back(child);
  }
  return _line.size() > before;
}

void CurveLayout::Arrange() {
  AdmitChildren();
  const float length = CurveLength();
  // An open curve has a child on both ends, so one gap fewer: over a length of 12, 4 children
  // stand 4 apart, but 3 apart on a closed curve.
  const int gaps = static_cast<int>(_line.size()) - (_closed || _points.empty() ? 0 : 1);
  const float spacing = _spacing != 0 ? _spacing : length / static_cast<float>(std::max(1, gaps));
  for (std::size_t i = 0; i < _line.size(); ++i) {
    GameObject* child = _line[i];
    if (!child) continue;
    const Vec3 point = PointAt(_startOffset + spacing * static_cast<float>(i));
    // A child that comes round from the end of an open curve to its start moves this far at once.
    const bool isJump = Distance(point, child->LocalPosition()) > length / 8;
    child->SetLocalPosition(point);
    if (isJump) child->SkipBlend();
  }
}

void CurveLayout::OnLateFrame() {
  if (AdmitChildren()) Arrange();
}

}  // namespace engine
