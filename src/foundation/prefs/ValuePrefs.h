/*
 * Declares typed access to saved geometry and colours: each kind has a setter, a getter and a
 * presence check that share one string key. Kinds such as planes, rays and matrices travel in
 * small records declared here, whose fields start at zero. A getter cannot tell a missing value
 * from a stored zero, so callers that care ask the matching `Has` method first.
 */
#pragma once

#include "foundation/prefs/BetterPrefs.h"

namespace foundation {

/// `BetterPrefs` for geometry and colours. With nothing stored, every number reads as 0.
class ValuePrefs : public BetterPrefs {
 public:
  struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    // The macro sees only the names listed, so a field added to a record must be added to its list
    // too.
    REFLECT_RECORD(RectInt, x, y, width, height)
  };
  // A centre of 0 with extents of (1, 2, 3) spans -1 to 1, -2 to 2 and -3 to 3, a size of (2, 4,
  // 6).
  struct Bounds {
    /// `extents` is half the size.
    Vec3 center{0}, extents{0};
  };
  struct BoundsInt {
    IVec3 position{0}, size{0};

    REFLECT_RECORD(BoundsInt, position, size)
  };
  // Starts as all zeros, not as the identity. The element in row 0, column 3 is the first
  // component of `m3`.
  struct Matrix4x4 {
    /// The columns.
    Vec4 m0{0}, m1{0}, m2{0}, m3{0};

    REFLECT_RECORD(Matrix4x4, m0, m1, m2, m3)
  };
  /// A plane's normal and a ray's direction are normalised when read.
  struct Plane {
    // A normal set as (0, 0, 2) is read back as (0, 0, 1), so a plane read need not equal the one
    // set.
    Vec3 normal{0};
    float distance = 0;

    REFLECT_RECORD(Plane, normal, distance)
  };
  template <class Vector>
  struct RayOf {
    // The length of `direction` does not survive: (3, 4) is read back as (0.6, 0.8).
    Vector origin{0}, direction{0};

    REFLECT_RECORD(RayOf, origin, direction)
  };
  using Ray = RayOf<Vec3>;
  using Ray2D = RayOf<Vec2>;

  static void SetVector2(const std::string& key, const Vec2& value);
  static Vec2 GetVector2(const std::string& key);
  static bool HasVector2(const std::string& key);

  static void SetVector3(const std::string& key, const Vec3& value);
  static Vec3 GetVector3(const std::string& key);
  static bool HasVector3(const std::string& key);

  static void SetVector4(const std::string& key, const Vec4& value);
  static Vec4 GetVector4(const std::string& key);
  static bool HasVector4(const std::string& key);

  static void SetQuaternion(const std::string& key, const Quat& value);
  // With nothing stored all four components are 0, which is no rotation; the identity has a `w` of
  // 1.
  static Quat GetQuaternion(const std::string& key);
  static bool HasQuaternion(const std::string& key);

  static void SetVector2Int(const std::string& key, const IVec2& value);
  static IVec2 GetVector2Int(const std::string& key);
  static bool HasVector2Int(const std::string& key);

  static void SetVector3Int(const std::string& key, const IVec3& value);
  static IVec3 GetVector3Int(const std::string& key);
  static bool HasVector3Int(const std::string& key);

  static void SetColor(const std::string& key, const Color& value);
  static Color GetColor(const std::string& key);
  static bool HasColor(const std::string& key);

  static void SetRect(const std::string& key, const Rect& value);
  static Rect GetRect(const std::string& key);
  static bool HasRect(const std::string& key);

  static void SetRectInt(const std::string& key, const RectInt& value);
  static RectInt GetRectInt(const std::string& key);
  static bool HasRectInt(const std::string& key);

  static void SetBounds(const std::string& key, const Bounds& value);
  static Bounds GetBounds(const std::string& key);
  static bool HasBounds(const std::string& key);

  static void SetBoundsInt(const std::string& key, const BoundsInt& value);
  static BoundsInt GetBoundsInt(const std::string& key);
  static bool HasBoundsInt(const std::string& key);

  static void SetMatrix4x4(const std::string& key, const Matrix4x4& value);
  static Matrix4x4 GetMatrix4x4(const std::string& key);
  static bool HasMatrix4x4(const std::string& key);

  static void SetPlane(const std::string& key, const Plane& value);
  static Plane GetPlane(const std::string& key);
  static bool HasPlane(const std::string& key);

  static void SetRay(const std::string& key, const Ray& value);
  static Ray GetRay(const std::string& key);
  static bool HasRay(const std::string& key);

  static void SetRay2D(const std::string& key, const Ray2D& value);
  static Ray2D GetRay2D(const std::string& key);
  static bool HasRay2D(const std::string& key);
};

}  // namespace foundation
