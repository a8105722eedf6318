#pragma once

#include "foundation/prefs/BetterPrefs.h"

namespace foundation {

/// `BetterPrefs` for geometry and colours. With nothing stored, every number reads as 0.
class ValuePrefs : public BetterPrefs {
 public:
  struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    REFLECT_RECORD(RectInt, x, y, width, height)
  };
  struct Bounds {
    /// `extents` is half the size.
    Vec3 center{0}, extents{0};
  };
  struct BoundsInt {
    IVec3 position{0}, size{0};

    REFLECT_RECORD(BoundsInt, position, size)
  };
  struct Matrix4x4 {
    /// The columns.
    Vec4 m0{0}, m1{0}, m2{0}, m3{0};

    REFLECT_RECORD(Matrix4x4, m0, m1, m2, m3)
  };
  /// A plane's normal and a ray's direction are normalised when read.
  struct Plane {
    Vec3 normal{0};
    float distance = 0;

    REFLECT_RECORD(Plane, normal, distance)
  };
  template <class Vector>
  struct RayOf {
    Vector origin{0}, direction{0};

    REFLECT_RECORD(RayOf, origin, direction)
  };
  using Ray = RayOf<Vec3>;
  using Ray2D = RayOf<Vec2>;

#define VALUE_PREFS_KIND(Name, Type)                                \
  static void Set##Name(const std::string& key, const Type& value); \
  static Type Get##Name(const std::string& key);                    \
  static bool Has##Name(const std::string& key);

  VALUE_PREFS_KIND(Vector2, Vec2)
  VALUE_PREFS_KIND(Vector3, Vec3)
  VALUE_PREFS_KIND(Vector4, Vec4)
  VALUE_PREFS_KIND(Quaternion, Quat)
  VALUE_PREFS_KIND(Vector2Int, IVec2)
  VALUE_PREFS_KIND(Vector3Int, IVec3)
  VALUE_PREFS_KIND(Color, Color)
  VALUE_PREFS_KIND(Rect, Rect)
  VALUE_PREFS_KIND(RectInt, RectInt)
  VALUE_PREFS_KIND(Bounds, Bounds)
  VALUE_PREFS_KIND(BoundsInt, BoundsInt)
  VALUE_PREFS_KIND(Matrix4x4, Matrix4x4)
  VALUE_PREFS_KIND(Plane, Plane)
  VALUE_PREFS_KIND(Ray, Ray)
  VALUE_PREFS_KIND(Ray2D, Ray2D)
#undef VALUE_PREFS_KIND
};

}  // namespace foundation
