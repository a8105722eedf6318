/*
 * Keeps one list of components for each step hook and runs through it on request. A component
 * enters through `Join`, waits in a queue until its `OnStart` is due, and is then listed for the
 * hooks it has not retired. Its `_listed` entries mirror its places in the lists, so the two must
 * change together. A hook that fails is reported and the pass goes on, except when memory runs
 * out.
 */
#include "engine/scene/Hooks.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Hooks::Join(Component& component) {
  // `OnStart` runs once, so a component enabled again goes straight back to the lists.
  if (component._isStarted) {
    Enlist(component);
  } else if (!std::exchange(component._isStartQueued, true)) {
    _starting.emplace_back(&component);
  }
}

void Hooks::Leave(Component& component) {
  for (int hook = 0; hook < 3; ++hook) Delist(component, hook);
}

void Hooks::Retire(Component& component, Hook hook) {
  // The bit stays set, so later enabling skips this hook as well.
  component._unusedHooks |= 1 << static_cast<int>(hook);
  Delist(component, static_cast<int>(hook));
}

void Hooks::Enlist(Component& component) {
  for (int hook = 0; hook < 3; ++hook) {
    if (component._unusedHooks & 1 << hook) continue;
    component._listed[hook] = static_cast<int>(_lists[hook].components.size());
    _lists[hook].components.push_back(&component);
  }
}

void Hooks::Delist(Component& component, int hook) {
  const int index = std::exchange(component._listed[hook], -1);
  if (index < 0) return;
  // Blanked rather than erased, because a pass may be walking the list and the others' stored
  // indexes must hold.
  _lists[hook].components[index] = nullptr;
  _lists[hook].hasGaps = true;
}

void Hooks::CloseGaps(int hook) {
  List& list = _lists[hook];
  if (!std::exchange(list.hasGaps, false)) return;
  std::erase(list.components, nullptr);
  // With A, gap, C the erasure moves C from 2 to 1, so the stored places are renumbered.
  for (int i = 0; Component * component : list.components) component->_listed[hook] = i++;
}

void Hooks::RunStarts() {
  // The size is read each time round, so components queued by an `OnStart` are started in this
  // same call.
  for (std::size_t i = 0; i < _starting.size(); ++i) {
    Component* component = _starting[i];
    if (!component) continue;
    // Cleared even if the component is no longer live, so that enabling it later can queue it
    // again.
    component->_isStartQueued = false;
    if (!component->_isLive) continue;
    component->_isStarted = true;
    // Listed before `OnStart`, so that if the hook disables the component, `Leave` finds its
    // entries and removes them.
    Enlist(*component);
    component->RunHook(&Component::OnStart);
  }
  _starting.clear();
}

void Hooks::Run(Hook hook) {
  RunStarts();
  CloseGaps(static_cast<int>(hook));
  if (hook == Hook::Frame) {
    RunPass<&Component::OnFrame>(_lists[1].components);
  } else if (hook == Hook::FixedStep) {
    RunPass<&Component::OnFixedStep>(_lists[0].components);
  } else {
    RunPass<&Component::OnLateFrame>(_lists[2].components);
  }
}

template <void (Component::*kHook)()>
void Hooks::RunPass(const std::vector<Component*>& components) {
  // Whoever joins during the pass takes a first step in the next. The list may grow meanwhile, so it is indexed.
  for (std::size_t i = 0, end = components.size(); i < end; ++i) {
    Component* component = components[i];
    // A component may have left earlier in this pass. The plain freeze test comes first to spare
    // the climb through the parents.
    if (!component || (IsFrozen() && IsFrozen(&component->Owner()))) [[unlikely]]
      continue;
    try {
      (component->*kHook)();
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& failure) {
      Report(*component, failure);
    }
  }
}

bool Hooks::IsFrozen(const GameObject* object) const {
  // Without a freeze this is false for everything; during one, only the unfrozen root and what
  // lies under it go on.
  return IsFrozen() && !(object && object->IsWithin(*static_cast<GameObject*>(_unfrozen.Get())));
}

void Hooks::SetUnfrozen(GameObject* root) { _unfrozen = Lifeline(root); }

void Hooks::Report(const Component& component, const std::exception& failure) {
  Log::Error("{} on {} failed: {}", component.TypeName(), component.Owner().Path(), failure.what());
}

}  // namespace engine
