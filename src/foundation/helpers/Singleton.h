#pragma once

#include "engine/scene/Scenes.h"
#include "foundation/Foundation.h"

namespace foundation {

/// Base of a component that is looked for in the loaded scenes when first needed, and again once it is gone.
template <class T>
class Singleton : public Component {
 public:
  /// Empty if no active object has one; following it then throws, which ends only the hook that tried.
  static Ref<T> Instance() {
    Ref<T>& instance = Runtime::Slot<Ref<T>>();
    if (!instance) instance = Scenes::FindComponent<T>();
    return instance;
  }
};

/// The same, falling back on inactive objects.
template <class T>
class PrivateSingleton : public Component {
 public:
  static Ref<T> Instance() {
    if (!Singleton<T>::Instance()) Runtime::Slot<Ref<T>>() = Scenes::FindComponent<T>(Inactive::Include);
    return Runtime::Slot<Ref<T>>();
  }
  /// Does not search.
  static bool HasInstance() { return Runtime::Slot<Ref<T>>() != nullptr; }
};

}  // namespace foundation
