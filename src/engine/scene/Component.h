#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

class GameObject;
struct TypeInfo;

/// A piece of behaviour on an object. Its fields and injections are filled before any hook runs, and its methods may
/// be called although its object has never been active. Constructors and destructors leave other objects alone.
class Component : public Object {
 public:
  GameObject& Owner() const { return *_owner; }
  /// The name under which the type is registered.
  std::string_view TypeName() const;

  /// The component's own switch ("enabled" in content).
  bool IsEnabled() const { return _isSwitchedOn; }
  void SetEnabled(bool isEnabled);
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _isLive; }

  REFLECT_RECORD(Component, SetEnabled)

 protected:
  /// Once, when the object first becomes active, whether or not the component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after the creation hooks of everything that appeared with it and before its own first step.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// At the end of the frame in which it was destroyed, if it was ever created. Its neighbours still exist.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Hooks;
  friend class Container;
  friend class Cloner;

  // Each default takes the component off that hook's list, so it pays only for those it overrides.
  virtual void OnFixedStep();
  virtual void OnFrame();
  virtual void OnLateFrame();

  /// Runs whichever of the creation, enable and disable hooks are due.
  void SyncHooks();
  void RunHook(void (Component::*hook)());

  GameObject* _owner = nullptr;
  const TypeInfo* _type = nullptr;
  /// Its place in each hook's list.
  int _listed[3] = {-1, -1, -1};
  std::uint8_t _unusedHooks = 0;
  bool _isSwitchedOn = true;
  bool _isCreated = false;
  bool _isLive = false;
  bool _isStartQueued = false;
  bool _isStarted = false;
  bool _isInjected = false;
};

}  // namespace engine
