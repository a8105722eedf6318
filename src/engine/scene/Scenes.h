#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Container.h"

namespace engine {

/// A loaded tree of objects with its services.
class Scene final : public Object {
 public:
  Scene(int index, std::unique_ptr<GameObject> root);

  int Index() const { return _index; }
  GameObject& Root() const { return *_root; }
  Container& Services() const { return *_services; }

 private:
  friend class Scenes;

  int _index;
  std::unique_ptr<GameObject> _root;
  std::unique_ptr<Container> _services;
};

/// The loaded scenes, side by side. Loads and unloads happen at the end of the frame, in the order asked. A callback
/// may outlive whoever asked: wrap it in `Owned` if it captures an object.
class Scenes {
 public:
  /// The scene files, by index.
  static void SetCatalog(std::vector<std::string> paths);
  static int Count();

  static void Load(int index, std::function<void()> onLoaded = {});
  static void Unload(int index, std::function<void()> onUnloaded = {});
  /// Null unless it is loaded.
  static Scene* Find(int index);
  static bool IsLoaded(int index) { return Find(index) != nullptr; }
  /// In the order of loading.
  static const std::vector<std::unique_ptr<Scene>>& Loaded();

  /// Where objects without a parent are made. While a scene runs its creation hooks, that is the one.
  static Scene& Active();
  static void SetActive(int index);

  /// The first component in any loaded scene that is a `T`. It walks every object, so keep the answer.
  template <class T>
  static T* FindComponent(Inactive inactive = Inactive::Skip) {
    for (const auto& scene : Loaded()) {
      if (T* match = scene->Root().GetInChildren<T>(inactive)) return match;
    }
    return nullptr;
  }

 private:
  friend class Runtime;
  friend class GameObject;

  struct Change {
    int index;
    bool isLoad;
    std::function<void()> done;
  };

  void QueueDestruction(GameObject& object) { _doomed.emplace_back(&object); }
  /// Destroys what is due and changes the scenes; returns whether a scene came or went.
  bool ApplyChanges();
  void DestroyDoomed();
  void LoadNow(int index);
  void UnloadNow(int index);
  void UnloadAll();

  std::vector<std::string> _catalog;
  std::vector<std::unique_ptr<Scene>> _loaded;
  std::vector<Change> _changes;
  std::vector<Ref<GameObject>> _doomed;
  Ref<Scene> _active;
};

}  // namespace engine
