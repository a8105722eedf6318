#include "foundation/prefs/ValuePrefs.h"

#include "foundation/prefs/StoredVectors.h"

namespace foundation {
namespace {

struct ColorWrapper {
  float r = 0, g = 0, b = 0, a = 0;

  static Json Write(const Color& c) { return Stored<ColorWrapper>::Write({c.r, c.g, c.b, c.a}); }
  static Color Read(const Json& json) {
    const ColorWrapper c = Stored<ColorWrapper>::Read(json);
    return {c.r, c.g, c.b, c.a};
  }

  REFLECT_RECORD(ColorWrapper, r, g, b, a)
};

struct RectWrapper : Rect {
  static Json Write(const Rect& rect) { return Stored<RectWrapper>::Write({rect}); }
  static Rect Read(const Json& json) { return Stored<RectWrapper>::Read(json); }

  REFLECT_RECORD(RectWrapper, x, y, width, height)
};

struct BoundsWrapper {
  Vec3 center{0}, size{0};

  static Json Write(const ValuePrefs::Bounds& box) {
    return Stored<BoundsWrapper>::Write({box.center, box.extents * 2.0f});
  }
  static ValuePrefs::Bounds Read(const Json& json) {
    const BoundsWrapper box = Stored<BoundsWrapper>::Read(json);
    return {box.center, box.size * 0.5f};
  }

  REFLECT_RECORD(BoundsWrapper, center, size)
};

/// A record with one field that is a direction.
template <class T, auto Direction>
struct Directed : Stored<T> {
  static T Read(const Json& json) {
    T value = Stored<T>::Read(json);
    value.*Direction = Normalized(value.*Direction);
    return value;
  }
};

}  // namespace

#define KIND(Name, Type, storedName, ...)                                       \
  void ValuePrefs::Set##Name(const std::string& key, const Type& value) {       \
    SetStruct(key, __VA_ARGS__::Write(value), storedName);                      \
  }                                                                             \
  auto ValuePrefs::Get##Name(const std::string& key)->Type {                    \
    return __VA_ARGS__::Read(GetStruct(key, storedName).value_or(Json::Map())); \
  }                                                                             \
  bool ValuePrefs::Has##Name(const std::string& key) { return HasStruct(key, storedName); }
#define WRAPPED_KIND(Name, Type, ...) KIND(Name, Type, "Corvane.BetterPrefs+" #Name "Wrapper", __VA_ARGS__)

KIND(Vector2, Vec2, "Engine.Vector2", Stored<Vec2>)
KIND(Vector3, Vec3, "Engine.Vector3", Stored<Vec3>)
KIND(Vector4, Vec4, "Engine.Vector4", Stored<Vec4>)
KIND(Quaternion, Quat, "Engine.Quaternion", Stored<Quat>)
WRAPPED_KIND(Vector2Int, IVec2, Stored<IVec2>)
WRAPPED_KIND(Vector3Int, IVec3, Stored<IVec3>)
WRAPPED_KIND(Color, Color, ColorWrapper)
WRAPPED_KIND(Rect, Rect, RectWrapper)
WRAPPED_KIND(RectInt, RectInt, Stored<RectInt>)
WRAPPED_KIND(Bounds, Bounds, BoundsWrapper)
WRAPPED_KIND(BoundsInt, BoundsInt, Stored<BoundsInt>)
WRAPPED_KIND(Matrix4x4, Matrix4x4, Stored<Matrix4x4>)
WRAPPED_KIND(Plane, Plane, Directed<Plane, &Plane::normal>)
WRAPPED_KIND(Ray, Ray, Directed<Ray, &Ray::direction>)
WRAPPED_KIND(Ray2D, Ray2D, Directed<Ray2D, &Ray2D::direction>)

}  // namespace foundation
