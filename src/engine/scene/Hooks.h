#pragma once

#include <exception>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;

enum class Hook { FixedStep, Frame, LateFrame };

/// Which components are due for which hook. Each list holds the started, live components in the order in which they
/// were enabled; one that leaves during a pass leaves a gap that the next pass closes.
class Hooks {
 public:
  void Join(Component& component);
  void Leave(Component& component);
  /// The component does not have this hook.
  void Retire(Component& component, Hook hook);

  void RunStarts();
  void Run(Hook hook);

  bool IsFrozen() const { return _unfrozen.Get() != nullptr; }
  /// Whether the freeze holds this object; null stands for whatever belongs to no object.
  bool IsFrozen(const GameObject* object) const;
  void SetUnfrozen(GameObject* root);

  static void Report(const Component& component, const std::exception& failure);

  /// Components whose creation, enable or disable hooks are under way, as a stack shared by nested activations.
  std::vector<Component*> switching;

 private:
  struct List {
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  void Enlist(Component& component);
  void Delist(Component& component, int hook);
  void CloseGaps(int hook);
  template <void (Component::*kHook)()>
  void RunPass(const std::vector<Component*>& components);

  List _lists[3];
  std::vector<Ref<Component>> _starting;
  Lifeline _unfrozen;
};

}  // namespace engine
