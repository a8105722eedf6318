/*
 * Owns the slots and drives the frame: it reads events, steps time, hooks, scheduled work and
 * scene changes in a fixed order, then lays out and draws. The systems among the slots are called
 * phase by phase through `Call`. On the way out, scenes are unloaded while the slots still exist,
 * and only then are the slots taken down.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

struct EventBuffer {
  std::vector<PlatformEvent> events;
};

}  // namespace

Runtime::Runtime(Platform& platform, std::uint64_t seed) : _platform(platform) {
  if (_current) throw std::logic_error("there is a runtime already");
  // Set before the first `Slot` call, which finds the runtime through it.
  _current = this;
  Random::Shared() = Random(seed);
  Slot<Time>().Restart(platform.Seconds());
  Slot<Display>().Fit(platform.CurrentSurface());
  Slot<Hooks>();
  Slot<Scheduler>();
}

Runtime::~Runtime() {
  Slot<Scenes>().UnloadAll();
  Slot<Scheduler>().Clear();
  Call(&System::OnSuspend);
  _systems.clear();
  while (!_owned.empty()) {
    // The table entry is cleared before `last` deletes the slot at the end of the pass. A
    // destructor that asks for an ended slot gets a new one, which joins `_owned` and is ended by
    // a later pass.
    const OwnedSlot last = std::move(_owned.back());
    _owned.pop_back();
    std::replace(std::begin(_slots), std::end(_slots), last.get(), static_cast<void*>(nullptr));
  }
  _current = nullptr;
}

std::size_t Runtime::NewSlotIndex() {
  static std::size_t next = 0;
  if (next == kMostSlots) throw std::length_error("the runtime is out of slots");
  return next++;
}

void Runtime::Keep(std::size_t index, OwnedSlot slot, System* system) {
  _slots[index] = slot.get();
  _owned.push_back(std::move(slot));
  if (system) _systems.push_back(system);
}

bool Runtime::IsFrozen() { return Slot<Hooks>().IsFrozen(); }

void Runtime::Frame() {
  const bool wasHidden = _isHidden;
  const bool isSuspending = ReadEvents();
  // The frame that hides the game still runs, so that the game sees its touches end.
  if (!_isHidden || !wasHidden) {
    // The time spent hidden must not count as elapsed.
    if (wasHidden) Slot<Time>().Restart(_platform.Seconds());
    Update();
    if (!_isHidden && _platform.BeginDrawing()) {
      Call(&System::OnDraw);
      _platform.Present();
    }
  }
  Call(&System::OnFrameEnd);
  if (isSuspending) Call(&System::OnSuspend);
}

bool Runtime::ReadEvents() {
  using Kind = PlatformEvent::Kind;
  auto& events = Slot<EventBuffer>().events;
  events.clear();
  _platform.PollEvents(events);
  Slot<Display>().Fit(_platform.CurrentSurface());
  Slot<Input>().Read(events);

  bool isSuspending = false;
  for (const PlatformEvent& event : events) {
    // The last of these events wins: hidden and then shown in one poll leaves the game visible,
    // yet it still suspends.
    if (event.kind == Kind::Hidden || event.kind == Kind::Shown) _isHidden = event.kind == Kind::Hidden;
    if (event.kind == Kind::Quit) _isQuitting = true;
    if (event.kind == Kind::Hidden || event.kind == Kind::FocusLost || event.kind == Kind::Quit) isSuspending = true;
  }
  return isSuspending;
}

void Runtime::Update() {
  Time& time = Slot<Time>();
  Hooks& hooks = Slot<Hooks>();
  Scheduler& scheduler = Slot<Scheduler>();

  time.BeginFrame(_platform.Seconds(), hooks.IsFrozen());
  Call(&System::OnInput);
  hooks.RunStarts();
  // Asked before each step, since a hook may freeze the game midway; steps not yet taken stay due.
  while (!hooks.IsFrozen() && time.BeginFixedStep()) {
    hooks.Run(Hook::FixedStep);
    scheduler.Run(Moment::FixedStep);
    time.EndFixedStep();
  }
  hooks.Run(Hook::Frame);
  scheduler.Run(Moment::Frame);
  hooks.Run(Hook::LateFrame);
  hooks.RunStarts();
  scheduler.Run(Moment::EndOfFrame);
  // A scene is never drawn before it has started and been laid out.
  if (Slot<Scenes>().ApplyChanges()) hooks.RunStarts();
  Call(&System::OnLayout);
}

void Runtime::Call(void (System::*phase)()) {
  // By index, with the size read anew: a phase may make a system, which can move the vector's
  // storage and is then called in this same pass.
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    Shielded("a system", [&] { (_systems[i]->*phase)(); });
  }
}

}  // namespace engine
