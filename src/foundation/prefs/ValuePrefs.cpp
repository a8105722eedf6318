/*
 * Stores single geometric values and colours, each as a record under the caller's key and a type
 * name. Float vectors and quaternions go straight to `Stored`; the other types pass through a
 * wrapper that supplies the stored name and, where needed, a different shape. Setting wraps the
 * value and getting unwraps it. Because the type name is part of the key, a value is found only by
 * the methods for its own type.
 */
#include "foundation/prefs/ValuePrefs.h"

#include "foundation/prefs/StoredVectors.h"

namespace foundation {
namespace {

// Integer vectors need a record of their own: `Stored` names a vector by its length alone, so an
// `IVec2` would share "Engine.Vector2" with a `Vec2` and the two would overwrite each other under
// one key.
struct Vector2IntWrapper {
  static std::string StoredName() { return "Corvane.BetterPrefs+Vector2IntWrapper"; }

  int x = 0, y = 0;

  REFLECT_RECORD(Vector2IntWrapper, x, y)
};

// Kept apart from `Vec3` for the same reason: both would be named "Engine.Vector3".
struct Vector3IntWrapper {
  static std::string StoredName() { return "Corvane.BetterPrefs+Vector3IntWrapper"; }

  int x = 0, y = 0, z = 0;

  REFLECT_RECORD(Vector3IntWrapper, x, y, z)
};

// The defaults make a colour that was never stored read as black with alpha 0.
struct ColorWrapper {
  static std::string StoredName() { return "Corvane.BetterPrefs+ColorWrapper"; }

  float r = 0, g = 0, b = 0, a = 0;

  REFLECT_RECORD(ColorWrapper, r, g, b, a)
};

// Derives from `Rect`, so a `Rect` can initialise it directly and it converts back by copying its
// base part.
struct RectWrapper : Rect {
  static std::string StoredName() { return "Corvane.BetterPrefs+RectWrapper"; }

  REFLECT_RECORD(RectWrapper, x, y, width, height)
};

// Holds the full size, where `Bounds` holds half of it as `extents`; `SetBounds` and `GetBounds`
// convert.
struct BoundsWrapper {
  static std::string StoredName() { return "Corvane.BetterPrefs+BoundsWrapper"; }

  Vec3 center{0}, size{0};

  REFLECT_RECORD(BoundsWrapper, center, size)
};

// Adds only the stored name; the fields that are written are those of the base. The wrappers below
// work in the same way.
struct RectIntWrapper : ValuePrefs::RectInt {
  static std::string StoredName() { return "Corvane.BetterPrefs+RectIntWrapper"; }
};

struct BoundsIntWrapper : ValuePrefs::BoundsInt {
  static std::string StoredName() { return "Corvane.BetterPrefs+BoundsIntWrapper"; }
};

struct Matrix4x4Wrapper : ValuePrefs::Matrix4x4 {
  static std::string StoredName() { return "Corvane.BetterPrefs+Matrix4x4Wrapper"; }
};

struct PlaneWrapper : ValuePrefs::Plane {
  static std::string StoredName() { return "Corvane.BetterPrefs+PlaneWrapper"; }
};

struct RayWrapper : ValuePrefs::Ray {
  static std::string StoredName() { return "Corvane.BetterPrefs+RayWrapper"; }
};

struct Ray2DWrapper : ValuePrefs::Ray2D {
  static std::string StoredName() { return "Corvane.BetterPrefs+Ray2DWrapper"; }
};

}  // namespace

void ValuePrefs::SetVector2(const std::string& key, const Vec2& value) { SetStruct(key, value); }
Vec2 ValuePrefs::GetVector2(const std::string& key) { return GetStruct<Vec2>(key); }
// Looks for this type's record only: a `Vec3` or an `IVec2` stored under the same key does not
// count.
bool ValuePrefs::HasVector2(const std::string& key) { return HasStruct<Vec2>(key); }

void ValuePrefs::SetVector3(const std::string& key, const Vec3& value) { SetStruct(key, value); }
Vec3 ValuePrefs::GetVector3(const std::string& key) { return GetStruct<Vec3>(key); }
bool ValuePrefs::HasVector3(const std::string& key) { return HasStruct<Vec3>(key); }

void ValuePrefs::SetVector4(const std::string& key, const Vec4& value) { SetStruct(key, value); }
Vec4 ValuePrefs::GetVector4(const std::string& key) { return GetStruct<Vec4>(key); }
bool ValuePrefs::HasVector4(const std::string& key) { return HasStruct<Vec4>(key); }

void ValuePrefs::SetQuaternion(const std::string& key, const Quat& value) { SetStruct(key, value); }
Quat ValuePrefs::GetQuaternion(const std::string& key) {
  // With nothing stored the answer is spelt out as four zeros, which is not the identity rotation
  // (that has w = 1). A caller who needs a usable rotation should ask `HasQuaternion` first.
  return HasQuaternion(key) ? GetStruct<Quat>(key) : Quat(0, 0, 0, 0);
}
bool ValuePrefs::HasQuaternion(const std::string& key) { return HasStruct<Quat>(key); }

void ValuePrefs::SetVector2Int(const std::string& key, const IVec2& value) {
  SetStruct(key, Vector2IntWrapper{value.x, value.y});
}
IVec2 ValuePrefs::GetVector2Int(const std::string& key) {
  // With nothing stored the wrapper's defaults give (0, 0).
  const auto stored = GetStruct<Vector2IntWrapper>(key);
  return {stored.x, stored.y};
}
bool ValuePrefs::HasVector2Int(const std::string& key) { return HasStruct<Vector2IntWrapper>(key); }

void ValuePrefs::SetVector3Int(const std::string& key, const IVec3& value) {
  SetStruct(key, Vector3IntWrapper{value.x, value.y, value.z});
}
IVec3 ValuePrefs::GetVector3Int(const std::string& key) {
  const auto stored = GetStruct<Vector3IntWrapper>(key);
  return {stored.x, stored.y, stored.z};
}
bool ValuePrefs::HasVector3Int(const std::string& key) { return HasStruct<Vector3IntWrapper>(key); }

void ValuePrefs::SetColor(const std::string& key, const Color& value) {
  SetStruct(key, ColorWrapper{value.r, value.g, value.b, value.a});
}
Color ValuePrefs::GetColor(const std::string& key) {
  const auto stored = GetStruct<ColorWrapper>(key);
  return {stored.r, stored.g, stored.b, stored.a};
}
bool ValuePrefs::HasColor(const std::string& key) { return HasStruct<ColorWrapper>(key); }

void ValuePrefs::SetRect(const std::string& key, const Rect& value) { SetStruct(key, RectWrapper{value}); }
// The returned `Rect` is the base part of the wrapper that was read.
Rect ValuePrefs::GetRect(const std::string& key) { return GetStruct<RectWrapper>(key); }
bool ValuePrefs::HasRect(const std::string& key) { return HasStruct<RectWrapper>(key); }

void ValuePrefs::SetRectInt(const std::string& key, const RectInt& value) { SetStruct(key, RectIntWrapper{value}); }
ValuePrefs::RectInt ValuePrefs::GetRectInt(const std::string& key) { return GetStruct<RectIntWrapper>(key); }
bool ValuePrefs::HasRectInt(const std::string& key) { return HasStruct<RectIntWrapper>(key); }

void ValuePrefs::SetBounds(const std::string& key, const Bounds& value) {
  // Extents of (1, 2, 3) are stored as a size of (2, 4, 6).
  SetStruct(key, BoundsWrapper{value.center, value.extents * 2.0f});
}
ValuePrefs::Bounds ValuePrefs::GetBounds(const std::string& key) {
  const auto stored = GetStruct<BoundsWrapper>(key);
  // Undoes the doubling: a stored size of (2, 4, 6) gives extents of (1, 2, 3) again. Change both
  // or neither, or saved bounds will alter in size.
  return {stored.center, stored.size * 0.5f};
}
bool ValuePrefs::HasBounds(const std::string& key) { return HasStruct<BoundsWrapper>(key); }

void ValuePrefs::SetBoundsInt(const std::string& key, const BoundsInt& value) {
  SetStruct(key, BoundsIntWrapper{value});
}
ValuePrefs::BoundsInt ValuePrefs::GetBoundsInt(const std::string& key) { return GetStruct<BoundsIntWrapper>(key); }
bool ValuePrefs::HasBoundsInt(const std::string& key) { return HasStruct<BoundsIntWrapper>(key); }

void ValuePrefs::SetMatrix4x4(const std::string& key, const Matrix4x4& value) {
  SetStruct(key, Matrix4x4Wrapper{value});
}
ValuePrefs::Matrix4x4 ValuePrefs::GetMatrix4x4(const std::string& key) { return GetStruct<Matrix4x4Wrapper>(key); }
bool ValuePrefs::HasMatrix4x4(const std::string& key) { return HasStruct<Matrix4x4Wrapper>(key); }

// Written as given; the normal is normalized only when it is read.
void ValuePrefs::SetPlane(const std::string& key, const Plane& value) { SetStruct(key, PlaneWrapper{value}); }
ValuePrefs::Plane ValuePrefs::GetPlane(const std::string& key) {
  const auto stored = GetStruct<PlaneWrapper>(key);
  // A stored normal of (0, 0, 2) comes back as (0, 0, 1), while the distance is returned just as
  // it was stored.
  return {Normalized(stored.normal), stored.distance};
}
bool ValuePrefs::HasPlane(const std::string& key) { return HasStruct<PlaneWrapper>(key); }

void ValuePrefs::SetRay(const std::string& key, const Ray& value) { SetStruct(key, RayWrapper{value}); }
ValuePrefs::Ray ValuePrefs::GetRay(const std::string& key) {
  const auto stored = GetStruct<RayWrapper>(key);
  // The direction is normalized on reading, so its stored length is lost: (0, 3, 0) comes back as
  // (0, 1, 0). The origin is untouched.
  return {stored.origin, Normalized(stored.direction)};
}
bool ValuePrefs::HasRay(const std::string& key) { return HasStruct<RayWrapper>(key); }

void ValuePrefs::SetRay2D(const std::string& key, const Ray2D& value) { SetStruct(key, Ray2DWrapper{value}); }
ValuePrefs::Ray2D ValuePrefs::GetRay2D(const std::string& key) {
  const auto stored = GetStruct<Ray2DWrapper>(key);
  // As for `GetRay`, a direction of (0, 5) comes back as (0, 1).
  return {stored.origin, Normalized(stored.direction)};
}
// A `Ray` under the same key has another stored name and is not seen here.
bool ValuePrefs::HasRay2D(const std::string& key) { return HasStruct<Ray2DWrapper>(key); }

}  // namespace foundation
