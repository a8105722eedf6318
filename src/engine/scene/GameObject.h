#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

enum class Space { World, Self };
REFLECT_ENUM(Space, World, Self)

enum class Inactive { Skip, Include };

/// Is told that an object's world pose or layer has changed, at least once between two readings of that pose.
class PoseWatcher {
 protected:
  ~PoseWatcher() = default;
  virtual void OnMoved() = 0;

 private:
  friend class GameObject;
  PoseWatcher* _nextWatcher = nullptr;
};

/// A named node of a scene's tree, with a placement and components. A parent owns its children. Nothing is deleted
/// before the end of the frame, so a plain pointer is good until then; across frames, hold a `Ref`.
class GameObject final : public Object {
 public:
  /// An empty, active object under `parent`, or at the top of the active scene.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, for messages.
  std::string Path() const;
  /// From 0 to 31; queries select objects by it.
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  /// Null for a template.
  Scene* HomeScene() const;

  /// Active itself, and so are all its parents.
  bool IsActive() const { return _isActive; }
  bool IsActiveSelf() const { return _isActiveSelf; }
  void SetActive(bool isActive);
  /// Counts the times it stopped being active. Work left over from an earlier life of a pooled object compares it.
  std::uint32_t Life() const { return _life; }

  /// Takes effect at the end of the frame, for the children too.
  void Destroy();
  bool IsBeingDestroyed() const { return _isDoomed; }

  /// Null only for the root of a scene or template.
  GameObject* Parent() const { return _parent; }
  /// Makes it the last child of `parent`; null stands for the top of its scene.
  void SetParent(GameObject* parent, bool keepWorldPose = true);
  /// Copy the list before a walk that adds, moves or re-parents children.
  const std::vector<GameObject*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  GameObject& Child(int index) const { return *_children.at(index); }
  int SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);
  /// Whether this is `ancestor` or lies under it.
  bool IsWithin(const GameObject& ancestor) const;
  /// Follows names joined by "/", each the nearest descendant of that name. Null if one is missing or two are as near.
  GameObject* Find(std::string_view path) const;

  const Pose& LocalPose() const { return _local; }
  Vec3 LocalPosition() const { return _local.position; }
  Quat LocalRotation() const { return _local.rotation; }
  Vec3 LocalScale() const { return _local.scale; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  const Pose& WorldPose() const { return _isWorldStale ? RefreshWorld() : _world; }
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 WorldScale() const { return WorldPose().scale; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  /// Moves it by a step given in world space.
  void Translate(Vec3 step) { SetPosition(Position() + step); }
  void Rotate(Vec3 degrees, Space space = Space::Self);

  /// The point in the parent from which the local position counts. The interface's layout sets it to the anchor.
  Vec2 Origin() const { return _origin; }
  void SetOrigin(Vec2 origin);

  /// The world pose blended between the last two fixed steps, for drawing only.
  const Pose& DrawnPose() const;
  /// Call after a jump made in a fixed step, so that it is not drawn as a slide.
  void SkipBlend();

  void Watch(PoseWatcher& watcher);
  void Unwatch(PoseWatcher& watcher);

  /// Adds a component; on an active object its creation and enable hooks run at once.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// The first component that is a `T`, which may be an interface; null if there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// The same, starting here and going up.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !_parent ? match : _parent->GetInParents<T>();
  }
  /// The same, starting here and going down, depth first. `Inactive::Skip` passes over switched-off branches.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* match = Get<T>()) return match;
    for (const GameObject* child : _children) {
      if (!child->_isActiveSelf && inactive == Inactive::Skip) continue;
      if (T* match = child->GetInChildren<T>(inactive)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> matches;
    for (Component* component : ComponentsBelow(inactive)) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

 private:
  friend class Scene;
  friend class Scenes;
  friend class Cloner;
  friend class TreeBuilder;

  explicit GameObject(std::string name) : _name(std::move(name)) {}

  /// The bare steps of building a tree, which run no hooks.
  void Attach(GameObject& parent);
  void Detach();
  Component& Adopt(std::unique_ptr<Component> component, const TypeInfo* type);

  std::vector<Component*> ComponentsBelow(Inactive inactive) const;
  void RefreshActive();
  void MarkActive(bool isActive, std::vector<Component*>& affected);
  /// Deactivates the tree and runs its destruction hooks.
  void Retire();

  void BeginMove();
  void MarkStale();
  void MarkTreeStale();
  const Pose& RefreshWorld() const;
  Pose InParent(Pose local) const;

  Pose _local;
  mutable bool _isWorldStale = true;
  mutable bool _isDrawnStale = true;
  bool _isActiveSelf = true;
  bool _isActive = false;
  bool _isDoomed = false;
  /// The fixed step that last moved it, or -1; and the step in which it appeared or jumped.
  std::int64_t _movedInStep = -1;
  std::int64_t _jumpedInStep = -1;
  std::vector<GameObject*> _children;
  PoseWatcher* _watchers = nullptr;
  GameObject* _parent = nullptr;
  Vec2 _origin{0};
  mutable Pose _world;
  int _layer = 0;
  std::uint32_t _life = 0;

  Pose _beforeStep;
  mutable Pose _drawn;
  mutable std::int64_t _drawnInFrame = -1;

  /// Set on a scene's root only.
  Scene* _scene = nullptr;
  std::string _name;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
