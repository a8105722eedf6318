/*
 * Builds and rearranges the tree of objects and carries changes of activity to their components.
 * `_isActive` is a kept result, worked out from the object's own switch and its parent's state.
 * Whatever changes a switch or a link therefore ends in `RefreshActive`, which marks the whole
 * branch and then lets its components run the hooks that are due. `Attach` and `Detach` change
 * only the links and leave that refresh to their caller.
 */
#include "engine/scene/GameObject.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Types.h"

namespace engine {
namespace {

GameObject* NearestNamed(const GameObject& top, std::string_view name) {
  std::vector<GameObject*> level = top.Children();
  while (!level.empty()) {
    GameObject* match = nullptr;
    for (GameObject* object : level) {
      // The exchange yields the earlier match, so a second one on the same level ends the search
      // with null. A deeper namesake does no harm, since the search stops at the first level with
      // a match.
      if (object->Name() == name && std::exchange(match, object)) return nullptr;
    }
    if (match) return match;
    std::vector<GameObject*> next;
    for (GameObject* object : level) next.insert(next.end(), object->Children().begin(), object->Children().end());
    level = std::move(next);
  }
  return nullptr;
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  GameObject& home = parent ? *parent : Scenes::Active().Root();
  auto* object = new GameObject(std::move(name));
  object->Attach(home);
  object->RefreshActive();
  return *object;
}

GameObject::~GameObject() {
  // Children go before this object's own components, which are members and end after this body.
  // The parent's list is not touched here.
  for (GameObject* child : _children) delete child;
}

std::string GameObject::Path() const { return _parent ? _parent->Path() + '/' + _name : _name; }

Scene* GameObject::HomeScene() const { return _parent ? _parent->HomeScene() : _scene; }

void GameObject::SetActive(bool isActive) {
  _isActiveSelf = isActive;
  RefreshActive();
}

void GameObject::RefreshActive() {
  // A root has no parent to ask, so it counts as active only when it belongs to a scene; a
  // template's tree thus stays inactive and runs no hooks.
  const bool isActive = _isActiveSelf && (_parent ? _parent->_isActive : _scene != nullptr);
  if (isActive == _isActive) return;
  // The whole branch changes state before any hook runs, and hooks may rearrange it.
  auto& affected = Runtime::Slot<Hooks>().switching;
  // The stack is shared with activations started from within hooks. If this one holds entries 0 to
  // 2, a nested one begins at 3 and shrinks the stack back to 3, leaving these intact. Entries are
  // reached by index because a nested push may move the storage.
  const std::size_t first = affected.size();
  MarkActive(isActive, affected);
  for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->SyncHooks();
  affected.resize(first);
}

void GameObject::MarkActive(bool isActive, std::vector<Component*>& affected) {
  _isActive = isActive;
  if (isActive) {
    SkipBlend();
  } else {
    ++_life;
  }
  for (const auto& component : _components) affected.push_back(component.get());
  for (GameObject* child : _children) {
    // A child switched off by itself is inactive before and after, so its branch is left out.
    if (child->_isActiveSelf) child->MarkActive(isActive, affected);
  }
}

void GameObject::Destroy() {
  if (!_parent || !HomeScene()) throw std::logic_error(Path() + " is a template or a scene's root");
  // Further calls in the same frame find the flag set and queue nothing.
  if (!std::exchange(_isDoomed, true)) Runtime::Slot<Scenes>().QueueDestruction(*this);
}

void GameObject::Retire() {
  SetActive(false);
  // Switched-off branches are included because their components may have been created earlier.
  for (Component* component : ComponentsBelow(Inactive::Include)) {
    if (component->_isCreated) component->RunHook(&Component::OnDestroy);
  }
  // A destruction hook must not bring the branch back to life.
  SetActive(false);
}

void GameObject::Attach(GameObject& parent) {
  _parent = &parent;
  parent._children.push_back(this);
  MarkStale();
}

void GameObject::Detach() {
  auto& siblings = _parent->_children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  _parent = nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
  if (!_parent || !HomeScene()) throw std::logic_error(Path() + " is a template or a scene's root");
  if (!parent) parent = &HomeScene()->Root();
  if (parent == _parent) return;
  if (parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot lie under itself");
  // Must be read before `Detach`, while the old parent still counts.
  const Pose world = WorldPose();
  Detach();
  Attach(*parent);
  if (keepWorldPose) {
    // `InParent` adds the origin to the local position, so it is taken off here to land on the
    // same world pose.
    _local = parent->WorldPose().Localize(world);
    _local.position -= Vec3(_origin, 0);
  }
  SkipBlend();
  // Comes last, so that hooks run by a change of activity see the new parent and placement.
  RefreshActive();
}

int GameObject::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  // The index counts among the remaining siblings: moving a to 2 in a, b, c leaves b, c and then
  // gives b, c, a.
  siblings.erase(siblings.begin() + SiblingIndex());
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

GameObject* GameObject::Find(std::string_view path) const {
  const auto slash = path.find('/');
  GameObject* first = NearestNamed(*this, path.substr(0, slash));
  // For "a/b/c" this settles on the nearest a and looks for "b/c" below it. It does not go back to
  // try another a.
  return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

Component& GameObject::Adopt(std::unique_ptr<Component> component, const TypeInfo* type) {
  component->_owner = this;
  component->_type = type;
  return *_components.emplace_back(std::move(component));
}

Component& GameObject::Add(std::unique_ptr<Component> component) {
  Component& added = *component;
  // Injection reads the type set here and must be done before `SyncHooks`, as hooks may use the
  // injected fields. A template has no scene, so its components are not injected.
  Adopt(std::move(component), Types::Find(typeid(added)));
  if (Scene* scene = HomeScene()) scene->Services().Inject(added);
  added.SyncHooks();
  return added;
}

std::vector<Component*> GameObject::ComponentsBelow(Inactive inactive) const {
  std::vector<Component*> found;
  std::vector<const GameObject*> pending{this};
  while (!pending.empty()) {
    const GameObject* object = pending.back();
    pending.pop_back();
    for (const auto& component : object->_components) found.push_back(component.get());
    // Pushed last to first, so that the first child is popped next and its whole branch comes
    // before its siblings.
    for (auto child = object->_children.rbegin(); child != object->_children.rend(); ++child) {
      if ((*child)->_isActiveSelf || inactive == Inactive::Include) pending.push_back(*child);
    }
  }
  return found;
}

}  // namespace engine
