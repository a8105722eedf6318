/*
 * Answers requests for a service by type: the type leads to a binding, the binding to a recipe,
 * and the recipe to an object handed in earlier or made on first use. Interfaces bound together
 * share one recipe and so get the same object. Making one service resolves its constructor's
 * arguments first, which may make others on the way.
 */
#include "engine/scene/Container.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Types.h"

namespace engine {

void* Container::Binding::Provide() const {
  Object* object = _recipe < 0 ? nullptr : _container->Obtain(_recipe);
  if (!object) return nullptr;
  _instance = Lifeline(object);
  return _pointer = _cast(object);
}

void* Container::Binding::GetOrThrow() const {
  if (void* service = Get()) return service;
  throw std::logic_error("nothing is bound to " + ReadableTypeName(_name));
}

Container::Container(GameObject& root) : _root(root) { Bind<Container>(*this); }

Container::~Container() {
  // With the makers gone, a lookup from a dying service finds what still lives but makes nothing
  // new. Popping from the back ends a service before those its constructor resolved.
  for (Recipe& recipe : _recipes) recipe.make = nullptr;
  while (!_made.empty()) _made.pop_back();
}

Container::Binding& Container::BindingOf(const std::type_info& type) {
  // An unbound type gets an empty entry too, so a `Lazy` can hold its address before anything is
  // bound.
  Binding& binding = _bindings[type];
  binding._name = type.name();
  binding._container = this;
  return binding;
}

void Container::Point(const std::type_info& type, int recipe, void* (*cast)(Object*)) {
  Binding& binding = BindingOf(type);
  binding._recipe = recipe;
  binding._cast = cast;
  binding._instance = {};
}

int Container::AddRecipe(Recipe recipe) {
  _recipes.push_back(std::move(recipe));
  return static_cast<int>(_recipes.size()) - 1;
}

Object* Container::Obtain(int recipe) {
  if (Object* existing = _recipes[recipe].existing.Get()) {
    // A service's constructor may use a scene object before the scene's injection has reached it.
    if (auto* component = dynamic_cast<Component*>(existing)) Inject(*component);
    return existing;
  }
  if (!_recipes[recipe].make) return nullptr;
  // The flag is never reset, so a constructor that threw is not tried again.
  if (std::exchange(_recipes[recipe].isBeingMade, true)) {
    throw std::logic_error("a service needs itself, or could not be made");
  }
  std::unique_ptr<Object> made(_recipes[recipe].make(*this));
  // Making it may have added recipes and moved the vector, so the entry is looked up afresh.
  _recipes[recipe].existing = Lifeline(made.get());
  return _made.emplace_back(std::move(made)).get();
}

void Container::MakeEagerServices() {
  for (std::size_t i = 0; i < _recipes.size(); ++i) {
    if (_recipes[i].isEager) Shielded("making a service", [&] { Obtain(static_cast<int>(i)); });
  }
}

void Container::Inject(GameObject& tree) {
  for (const auto& component : tree.Components()) Inject(*component);
  for (int i = 0; i < tree.ChildCount(); ++i) Inject(tree.Child(i));
}

void Container::Inject(Component& component) {
  // Marked before the fields are filled: a service made for one of them may ask for this same
  // component and come back here.
  if (std::exchange(component._isInjected, true) || !component._type) return;
  for (const FieldInfo& field : component._type->fields) {
    try {
      if (field.kind->inject) field.kind->inject(field.in(component), *this);
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& failure) {
      Hooks::Report(component, failure);
    }
  }
}

}  // namespace engine
