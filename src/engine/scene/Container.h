#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/Instantiate.h"

namespace engine {

/// A scene's services, each known by the interfaces it is bound to. What the container makes ends with the scene.
class Container final : public Object {
 public:
  /// What answers for one interface. It keeps its address when it is bound again.
  class Binding {
   public:
    /// Null while nothing is bound, or once what was bound is gone.
    void* Get() const { return _instance.Get() ? _pointer : Provide(); }
    void* GetOrThrow() const;

   private:
    friend class Container;
    void* Provide() const;

    const char* _name = "";
    Container* _container = nullptr;
    int _recipe = -1;
    void* (*_cast)(Object*) = nullptr;
    mutable Lifeline _instance;
    mutable void* _pointer = nullptr;
  };

  explicit Container(GameObject& root);
  ~Container() override;

  /// `Bind<IFirst, ISecond>(object)`. Binding again replaces the earlier object.
  template <class... Interfaces, class T>
  void Bind(T& instance) {
    static_assert(sizeof...(Interfaces) > 0, "name the interfaces");
    const int recipe = AddRecipe({.existing = Lifeline(&instance)});
    (Point<T, Interfaces>(recipe), ...);
  }
  /// One `T`, made when it or one of the interfaces is first asked for. `T` is an `Object` whose one constructor takes
  /// references to other services (or to this container).
  template <class T, class... Interfaces>
  void BindSingle() {
    BindMade<T, Interfaces...>(false);
  }
  /// The same, but made as soon as the installers have run, in the order of binding.
  template <class T, class... Interfaces>
  void BindEager() {
    BindMade<T, Interfaces...>(true);
  }

  template <class T>
  T& Resolve() {
    return *static_cast<T*>(BindingOf(typeid(T)).GetOrThrow());
  }
  Binding& BindingOf(const std::type_info& type);

  /// The top of the container's scene.
  GameObject& Root() const { return _root; }

  void MakeEagerServices();
  void Inject(GameObject& tree);
  void Inject(Component& component);

 private:
  struct Recipe {
    Lifeline existing{};
    Object* (*make)(Container&) = nullptr;
    bool isEager = false;
    bool isBeingMade = false;
  };

  /// Stands for any argument of `Made`'s constructor.
  template <class Made>
  struct Argument {
    template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, Made>>>
    operator T&() const {
      return container.Resolve<std::remove_cv_t<T>>();
    }
    Container& container;
  };

  template <class T, class... Arguments>
  static Object* Make(Container& container) {
    if constexpr (std::is_constructible_v<T, Arguments...>) {
      return new T{Arguments{container}...};
    } else {
      static_assert(sizeof...(Arguments) < 16, "a service's constructor takes references to services");
      return Make<T, Arguments..., Argument<T>>(container);
    }
  }

  template <class T, class... Interfaces>
  void BindMade(bool isEager) {
    const int recipe = AddRecipe({.make = &Make<T>, .isEager = isEager});
    Point<T, T>(recipe);
    (Point<T, Interfaces>(recipe), ...);
  }

  template <class T, class Interface>
  void Point(int recipe) {
    Point(typeid(Interface), recipe, [](Object* object) -> void* {
      Interface* pointer = static_cast<T*>(object);
      return pointer;
    });
  }
  void Point(const std::type_info& type, int recipe, void* (*cast)(Object*));
  int AddRecipe(Recipe recipe);
  Object* Obtain(int recipe);

  GameObject& _root;
  std::map<std::type_index, Binding> _bindings;
  std::vector<Recipe> _recipes;
  std::vector<std::unique_ptr<Object>> _made;
};

/// A service that is looked up at each use: for those bound, or bound again, while the scene runs. As a reflected field
/// it is filled like `Injected`; a service makes one from the container.
template <class T>
class Lazy {
 public:
  Lazy() = default;
  explicit Lazy(Container& container) : _binding(&container.BindingOf(typeid(T))) {}

  /// Null while nothing is bound.
  T* Get() const { return _binding ? static_cast<T*>(_binding->Get()) : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_binding) ThrowEmptyReference();
    return *static_cast<T*>(_binding->GetOrThrow());
  }

 private:
  const Container::Binding* _binding = nullptr;
};

/// A reflected field that receives a service before any hook runs. It is an error if nothing is bound by then.
template <class T>
class Injected : public Lazy<T> {
 public:
  Injected() = default;
  explicit Injected(Container& container) : Lazy<T>(container) { **this; }
};

/// A component that makes a scene's bindings, after the scene's fields are filled and before anything is injected.
class Installer : public Component {
 public:
  virtual void Install(Container& container) = 0;
};

}  // namespace engine
