/*
 * Holds the numeric, vector, rotation and pose helpers, none of which keeps state. Conversions to
 * int end in TruncateToInt and rotations are built from AngleAxis, so a change to either reaches
 * all of their callers. Zero lengths and zero divisors are tested first, to give a plain fallback
 * in place of infinity or NaN.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {
namespace {

constexpr float kShortest = 1e-5f;

Vec3 Divide(Vec3 a, Vec3 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0}; }

}  // namespace

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Casting a double outside the range of int is undefined, so it is clamped first.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
// A double holds any sum of two ints exactly, so 2147483647 + 1 is clamped and does not wrap.
int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
int SaturatingMultiply(int a, int b) { return TruncateToInt(static_cast<double>(a) * b); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Rounding down makes negatives wrap upwards: -30 in 360 gives -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round to `length` itself, which lies outside the range; it becomes
  // 0, as does NaN.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 3, a value of 4 has turned back by one: 3 - |4 - 3| = 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for zero keeps a negative maxStep from dividing by zero.
  return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > kShortest ? v / length : Vec2(0);
}

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kShortest ? v / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const float half = Radians(degrees) / 2;
  return {std::cos(half), Normalized(axis) * std::sin(half)};
}

Quat Euler(Vec3 degrees) { return Yaw(degrees.y) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward); }

Vec3 EulerAngles(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 up = rotation * kUp;
  const Vec3 forward = rotation * kForward;
  // The horizontal part of forward is never negative, so pitch stays within 90 degrees of level
  // before it is wrapped; -10 is returned as 350.
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll turn about one axis; all of it is then called yaw.
  const bool isVertical = level < 1e-4f;
  const float yaw = isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
  const float roll = isVertical ? 0 : std::atan2(right.y, up.y);
  return {Repeat(Degrees(pitch), 360), Repeat(Degrees(yaw), 360), Repeat(Degrees(roll), 360)};
}

Quat LookRotation(Vec3 direction) {
  if (Length(direction) <= kShortest) return kNoRotation;
  // atan2 needs only the ratio of its arguments, so the direction may have any length.
  const Quat yaw = Yaw(Degrees(std::atan2(direction.x, direction.z)));
  if (direction.y == 0) return yaw;
  return yaw * AngleAxis(Degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z))), kRight);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Pose::InverseTransformPoint(Vec3 world) const {
  // Undoes the move, the turn and the scale, in that order. The conjugate is the inverse only for
  // a rotation of unit length.
  return Divide(glm::conjugate(rotation) * (world - position), scale);
}

Pose Pose::Localize(const Pose& world) const {
  return {InverseTransformPoint(world.position), glm::conjugate(rotation) * world.rotation, Divide(world.scale, scale)};
}

}  // namespace engine
