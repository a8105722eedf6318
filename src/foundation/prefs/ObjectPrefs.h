#pragma once

#include "foundation/prefs/BetterPrefs.h"

namespace foundation {

/// A snapshot of an object's placement, in its parent or in the world.
struct TransformState {
  static std::string StoredName() { return "Corvane.BetterPrefs+TransformState"; }
  /// At the origin, unturned, at scale 1: what recording no object gives.
  static TransformState Default();
  static TransformState Record(const GameObject* object, bool local);

  void Restore(GameObject* object) const;
  std::string ToString() const;

  Vec3 Position{0};
  Quat Rotation{0, 0, 0, 0};
  Vec3 Scale{0};
  bool IsStateLocal = false;

  REFLECT_RECORD(TransformState, Position, Rotation, Scale, IsStateLocal)
};

/// The same with the object's own active flag.
struct ObjectState {
  static std::string StoredName() { return "Corvane.BetterPrefs+ObjectState"; }
  static ObjectState Default();
  static ObjectState Record(const GameObject* object, bool local);

  void Restore(GameObject* object) const;
  std::string ToString() const;

  bool IsOn = false;
  foundation::TransformState TransformState;

  REFLECT_RECORD(ObjectState, IsOn, TransformState)
};

/// `BetterPrefs` for those snapshots. With nothing stored, reading gives all zeros and restoring does nothing.
class ObjectPrefs : public BetterPrefs {
 public:
  static void SetTransformState(const std::string& key, const GameObject* object, bool local);
  static TransformState GetTransformState(const std::string& key);
  static bool HasTransformState(const std::string& key);
  static void RestoreTransformState(GameObject* object, const std::string& key);

  static void SetObjectState(const std::string& key, const GameObject* object, bool local);
  static ObjectState GetObjectState(const std::string& key);
  static bool HasObjectState(const std::string& key);
  static void RestoreObjectState(GameObject* object, const std::string& key);
};

}  // namespace foundation
