/*
 * Derives every draw from one 64-bit counter: `Bits` mixes it, `Value` and `Range` scale the
 * result, and the shapes are built from those. Adding, dropping or reordering a draw changes the
 * later results for the same seed.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace engine {

Random& Random::Shared() { return Runtime::Slot<Random>(); }

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint64_t Random::Bits() {
  std::uint64_t z = _state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

// A float holds 24 bits exactly, so the largest draw, 0xffffff, divides to exactly 1.
float Random::Value() { return static_cast<float>(Bits() >> 40) / static_cast<float>((1 << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  const std::int64_t span = static_cast<std::int64_t>(max) - min;
  // For (2, 5) the span is 3, and upper bits of 0x80000000 give 3 * 2^31 >> 32 = 1, hence 3. For
  // (5, 2) it counts down instead.
  const auto step = static_cast<std::int64_t>((Bits() >> 32) * static_cast<std::uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - step : min + step);
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Random::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Quat Random::Rotation() {
  const float share = Value();
  const float first = Range(0.f, 2 * kPi);
  const float second = Range(0.f, 2 * kPi);
  const float a = std::sqrt(1 - share);
  const float b = std::sqrt(share);
  return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

}  // namespace engine
