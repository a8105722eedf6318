/*
 * Teaches the save format to write vectors and quaternions as records with one member per axis; a
 * quaternion borrows the form of a `Vec4`.
 */
#pragma once

#include "foundation/prefs/StoredJson.h"

namespace foundation {

/// Vectors are records of x, y, z and w.
template <glm::length_t Length, class Number>
struct Stored<glm::vec<Length, Number>> {
  using Vector = glm::vec<Length, Number>;
  // A vector uses the first `Length` names, so a `Vec2` has x and y.
  static constexpr const char* kAxes[] = {"x", "y", "z", "w"};

  static std::string Name() { return fmt::format("Engine.Vector{}", Length); }
  static Json Write(const Vector& vector) {
    Json json = Json::Map();
    for (int i = 0; i < Length; ++i) json.Set(kAxes[i], Stored<Number>::Write(vector[i]));
    return json;
  }
  static Vector Read(const Json& json) {
    // An axis that is not stored stays 0, and members with other names are passed over.
    Vector vector(0);
    for (const Json& member : json.Members()) {
      for (int i = 0; i < Length; ++i) {
        if (member.Key() == kAxes[i]) vector[i] = Stored<Number>::Read(member);
      }
    }
    return vector;
  }
};

template <>
struct Stored<Quat> {
  static std::string Name() { return "Engine.Quaternion"; }
  static Json Write(const Quat& q) { return Stored<Vec4>::Write({q.x, q.y, q.z, q.w}); }
  static Quat Read(const Json& json) {
    const Vec4 v = Stored<Vec4>::Read(json);
    // `Quat` takes w first, while the `Vec4` holds it last.
    return {v.w, v.x, v.y, v.z};
  }
};

}  // namespace foundation
