/*
 * Brings a component's hooks in line with its owner's activity and its own switch. SyncHooks
 * compares the wanted state with the last one reached, so a call that changes neither runs no
 * hook.
 */
#include "engine/scene/Component.h"

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Types.h"

namespace engine {

std::string_view Component::TypeName() const { return _type ? _type->name : "Component"; }

void Component::SetEnabled(bool isEnabled) {
  _isSwitchedOn = isEnabled;
  SyncHooks();
}

void Component::OnFixedStep() { Runtime::Slot<Hooks>().Retire(*this, Hook::FixedStep); }
void Component::OnFrame() { Runtime::Slot<Hooks>().Retire(*this, Hook::Frame); }
void Component::OnLateFrame() { Runtime::Slot<Hooks>().Retire(*this, Hook::LateFrame); }

void Component::SyncHooks() {
  // OnCreate runs once, at the first sync under an active owner, even if the component is switched
  // off.
  if (_owner->IsActive() && !_isCreated) {
    _isCreated = true;
    RunHook(&Component::OnCreate);
  }
  const bool shouldLive = _owner->IsActive() && _isSwitchedOn;
  if (shouldLive == _isLive) return;
  // Set before the hook runs, so that a hook which syncs again does not start itself twice.
  _isLive = shouldLive;
  if (shouldLive) {
    Runtime::Slot<Hooks>().Join(*this);
    RunHook(&Component::OnEnable);
  } else {
    Runtime::Slot<Hooks>().Leave(*this);
    RunHook(&Component::OnDisable);
  }
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& failure) {
    Hooks::Report(*this, failure);
  }
}

}  // namespace engine
