/*
 * Takes snapshots of an object's placement and active flag, stores them as records and puts them
 * back on an object. `ObjectState` wraps a `TransformState` and leaves the placement to it. The
 * `ObjectPrefs` methods join the two halves: setting records and then stores, restoring reads and
 * then applies.
 */
#include "foundation/prefs/ObjectPrefs.h"

#include "foundation/prefs/StoredVectors.h"

namespace foundation {

TransformState TransformState::Default() { return {Vec3(0), kNoRotation, Vec3(1), false}; }

// With no object the result is marked as a world state, even if `local` is true.
TransformState TransformState::Record(const GameObject* object, bool local) {
  if (!object) return Default();
  const Pose& pose = local ? object->LocalPose() : object->WorldPose();
  return {pose.position, pose.rotation, pose.scale, local};
}

void TransformState::Restore(GameObject* object) const {
  if (!object) return;
  // A local pose goes back in one call, relative to whatever parent the object has now.
  if (IsStateLocal) return object->SetLocalPose({Position, Rotation, Scale});
  object->SetPosition(Position);
  object->SetRotation(Rotation);
  // World scale is set through the local one, so the recorded pose is first expressed in the
  // present parent's space. The parent may differ from the one at recording time; without a
  // parent, a default `Pose` stands in.
  const Pose parent = object->Parent() ? object->Parent()->WorldPose() : Pose();
  object->SetLocalScale(parent.Localize({Position, Rotation, Scale}).scale);
}

std::string TransformState::ToString() const {
  return fmt::format("Position: {}, Rotation: {}, Scale: {}, IsStateLocal: {}", Stored<Vec3>::Write(Position).Dump(),
                     Stored<Quat>::Write(Rotation).Dump(), Stored<Vec3>::Write(Scale).Dump(), IsStateLocal);
}

// Switched on, unlike a default-constructed `ObjectState`, which is off and has scale 0.
ObjectState ObjectState::Default() { return {true, TransformState::Default()}; }

ObjectState ObjectState::Record(const GameObject* object, bool local) {
  return object ? ObjectState{object->IsActiveSelf(), TransformState::Record(object, local)} : Default();
}

void ObjectState::Restore(GameObject* object) const {
  if (!object) return;
  object->SetActive(IsOn);
  TransformState.Restore(object);
}

std::string ObjectState::ToString() const {
  return fmt::format("IsOn: {}, TransformState: {}", IsOn, TransformState.ToString());
}

// A null object is stored as the default state, and `HasTransformState` is then true.
void ObjectPrefs::SetTransformState(const std::string& key, const GameObject* object, bool local) {
  SetStruct(key, TransformState::Record(object, local));
}
TransformState ObjectPrefs::GetTransformState(const std::string& key) { return GetStruct<TransformState>(key); }
bool ObjectPrefs::HasTransformState(const std::string& key) { return HasStruct<TransformState>(key); }
void ObjectPrefs::RestoreTransformState(GameObject* object, const std::string& key) {
  // The check matters: a missing record reads as all zeros, and restoring that would shrink the
  // object to scale 0.
  if (HasTransformState(key)) GetTransformState(key).Restore(object);
}

void ObjectPrefs::SetObjectState(const std::string& key, const GameObject* object, bool local) {
  SetStruct(key, ObjectState::Record(object, local));
}
ObjectState ObjectPrefs::GetObjectState(const std::string& key) { return GetStruct<ObjectState>(key); }
bool ObjectPrefs::HasObjectState(const std::string& key) { return HasStruct<ObjectState>(key); }
void ObjectPrefs::RestoreObjectState(GameObject* object, const std::string& key) {
  // Without the check a missing record would switch the object off, as `IsOn` is false by default.
  if (HasObjectState(key)) GetObjectState(key).Restore(object);
}

}  // namespace foundation
