/*
 * Turns draws from the runtime's shared generator into vectors, rotations, colours, weighted picks
 * and index lists. Much of it goes through the two scalar `Range` overloads. What a seed gives
 * depends on the number and order of the draws, so adding, removing or reordering one changes the
 * results that follow it.
 */
#include "foundation/helpers/BetterRandom.h"

#include <numeric>

#include "engine/core/Random.h"

namespace foundation {
namespace {

template <class Vector>
Vector RangeByComponent(Vector min, Vector max) {
  for (int i = 0; i < Vector::length(); ++i) min[i] = BetterRandom::Range(min[i], max[i]);
  return min;
}

Color FromHsv(float hue, float saturation, float value, float alpha) {
  // Each channel is the same wave around the hue circle, shifted by its offset. Hue 0.5 gives 3
  // for red, and |3 - 3| - 1 clamps to 0; green gives |1 - 3| - 1 = 1 and blue |5 - 3| - 1 = 1,
  // which is cyan. Less saturation moves all three towards `value`.
  const auto channel = [&](float offset) {
    const float pure = Clamp01(std::abs(Repeat(hue * 6 + offset, 6) - 3) - 1);
    return value * Lerp(1.0f, pure, saturation);
  };
  return {channel(0), channel(4), channel(2), alpha};
}

}  // namespace

// Replaces the shared generator itself, so whatever else draws from it restarts too.
void BetterRandom::SetSeed(int seed) { Random::Shared() = Random(static_cast<std::uint64_t>(seed)); }

float BetterRandom::Next() { return Random::Shared().Value(); }
bool BetterRandom::Bool() { return Next() > 0.5f; }
bool BetterRandom::Chance(float chance) { return Range(0.0f, 1.0f) <= chance; }
int BetterRandom::Range(int min, int max) { return Random::Shared().Range(min, max); }
float BetterRandom::Range(float min, float max) { return Random::Shared().Range(min, max); }
Vec2 BetterRandom::Range(Vec2 min, Vec2 max) { return RangeByComponent(min, max); }
Vec3 BetterRandom::Range(Vec3 min, Vec3 max) { return RangeByComponent(min, max); }
Vec4 BetterRandom::Range(Vec4 min, Vec4 max) { return RangeByComponent(min, max); }
Color BetterRandom::Range(engine::Color min, engine::Color max) {
  return {Range(min.r, max.r), Range(min.g, max.g), Range(min.b, max.b), Range(min.a, max.a)};
}
Quat BetterRandom::Range(Quat min, Quat max) { return Euler(Range(EulerAngles(min), EulerAngles(max))); }

Quat BetterRandom::Rotation() { return Random::Shared().Rotation(); }
Vec2 BetterRandom::InsideCircle(float radius) { return Random::Shared().InsideUnitCircle() * radius; }
Vec3 BetterRandom::InsideSphere(float radius) { return Random::Shared().InsideUnitSphere() * radius; }
Vec3 BetterRandom::OnSphere(float radius) { return Random::Shared().OnUnitSphere() * radius; }

Color BetterRandom::Color(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                          float valueMax, float alphaMin, float alphaMax) {
  const Vec4 hsva =
      Range(Vec4(hueMin, saturationMin, valueMin, alphaMin), Vec4(hueMax, saturationMax, valueMax, alphaMax));
  return FromHsv(hsva.x, hsva.y, hsva.z, hsva.w);
}

int BetterRandom::Weights(const std::vector<float>& weights) {
  // With weights 1, 3 and 2 the sum is 6. A draw of 4.5 is not below 1 and becomes 3.5, is not
  // below 3 and becomes 0.5, which is below 2 and gives index 2.
  float draw = Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
  for (int i = 0; i < Count(weights); ++i) {
    if (draw < weights[i]) return i;
    draw -= weights[i];
  }
  // Reached by an empty list, or by a draw equal to the whole sum, since the float range includes
  // its upper end.
  return 0;
}

std::vector<int> BetterRandom::RandomIndices(int arrayLength, int count, bool allowDuplicates) {
  if (arrayLength <= 0 || count <= 0) return {};
  std::vector<int> indices(allowDuplicates ? count : arrayLength);
  if (allowDuplicates) {
    for (int& index : indices) index = Range(0, arrayLength);
    return indices;
  }
  std::iota(indices.begin(), indices.end(), 0);
  // The full list is shuffled and then cut, so no index comes twice. The result never exceeds
  // `arrayLength`: a count of 5 from a length of 3 gives 0, 1, 2.
  if (count < arrayLength) {
    ShuffleList(indices);
    indices.resize(count);
  }
  return indices;
}

}  // namespace foundation
