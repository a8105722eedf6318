#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Builds a scene or template from its file in two passes: first every object and component, then the fields, so that
/// a reference may point anywhere. A file that extends another is laid over it. No hook runs, and each fault is logged.
class TreeBuilder {
 public:
  /// Null if there is no such file.
  std::unique_ptr<GameObject> BuildShape(std::string_view path);
  void FillFields();

  /// By its key in content: "AudioSource" for the first of that type, "AudioSource#2" for the second.
  static Component* FindComponent(const GameObject& object, std::string_view key);

 private:
  struct PendingFields {
    Ref<Component> component;
    const Json* fields;
    GameObject* fileRoot;
  };

  void Apply(GameObject& object, const Json& description, GameObject& fileRoot);
  void ApplyBase(GameObject& object, const Json& path);
  void ApplyMember(GameObject& object, const Json& member, GameObject& fileRoot);
  void ApplyComponent(GameObject& object, const Json& member, GameObject& fileRoot);
  void ApplyChild(GameObject& object, const Json& member, GameObject& fileRoot);

  std::vector<PendingFields> _pending;
  std::vector<const Json*> _openFiles;
};

}  // namespace engine
