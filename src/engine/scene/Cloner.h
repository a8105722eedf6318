#pragma once

#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

/// Copies one tree of objects and knows which copy belongs to which original.
class Cloner {
 public:
  /// The copy hangs under `parent`, switched off and not yet injected.
  GameObject& Clone(const GameObject& original, GameObject& parent);
  /// The twin of something inside the tree; anything else stands for itself.
  Object* Twin(Object* original) const;

 private:
  GameObject* CloneShape(const GameObject& original);

  std::vector<std::pair<const Object*, Object*>> _twins;
  std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace engine
