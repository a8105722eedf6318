#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// The field is the x-z plane and y is height; the interface is the x-y plane with y up. Angles are degrees, and a
/// positive yaw turns forward (+z) towards right (+x).
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Conversions to integers saturate and take NaN as 0.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(float value);
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

/// Unlike `std::clamp`, defined for crossed bounds (the lower one is tested first).
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
bool Approximately(float a, float b);

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float SquaredLength(Vec2 v) { return Dot(v, v); }
inline float SquaredLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

Quat AngleAxis(float degrees, Vec3 axis);
inline Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
/// The rotation that points forward along `direction` and keeps upright; none for a zero direction.
Quat LookRotation(Vec3 direction);
Quat Slerp(Quat from, Quat to, float t);

/// An upright rectangle from its lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

/// A placement: scaled, then turned, then moved.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  Vec3 TransformPoint(Vec3 local) const { return position + rotation * (scale * local); }
  /// An axis of zero scale gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;
  [[gnu::always_inline]] Pose operator*(const Pose& child) const {
    // Most parents are lanes and holders that never turn.
    if (rotation.w == 1) return {position + scale * child.position, child.rotation, scale * child.scale};
    return {TransformPoint(child.position), rotation * child.rotation, scale * child.scale};
  }
  /// The pose that `world` has as a child of this one.
  Pose Localize(const Pose& world) const;
};

}  // namespace engine
