#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Platform;

/// A slot that takes part in the frame. Systems are called in the order in which they were first asked for.
class System : public Object {
 public:
  /// After the input has been read, before any component steps.
  virtual void OnInput() {}
  /// Once in a frame, after the late hooks and the work at its end, just before it is drawn.
  virtual void OnLayout() {}
  /// Only in frames that will be seen, with the GL context current.
  virtual void OnDraw() {}
  /// Between frames, when no game code is under way.
  virtual void OnFrameEnd() {}
  /// Between frames, when the game has lost focus, been hidden or is quitting: it may never run again.
  virtual void OnSuspend() {}
};

/// One run of the program. All process-wide state lives in its slots, so a new runtime on the same platform is a
/// restart. There is one at a time.
class Runtime {
 public:
  Runtime(Platform& platform, std::uint64_t seed);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  /// Runs one frame. A hidden game only listens for being shown again.
  void Frame();

  static Platform& Host() { return _current->_platform; }

  /// The runtime's one `T`, made on first use. Slots end in the reverse order of their making, after the scenes.
  template <class T>
  static T& Slot() {
    if (void* value = _current->_slots[kSlotIndex<T>]) [[likely]]
      return *static_cast<T*>(value);
    return MakeSlot<T>();
  }

  /// Asks the platform's loop to end after this frame.
  static void Quit() { _current->_isQuitting = true; }
  static bool IsQuitting() { return _current->_isQuitting; }
  static bool IsHidden() { return _current->_isHidden; }
  /// See `FreezeAllBut`.
  static bool IsFrozen();

 private:
  using OwnedSlot = std::unique_ptr<void, void (*)(void*)>;
  static constexpr std::size_t kMostSlots = 256;

  static std::size_t NewSlotIndex();
  /// Numbered as the program starts, so that reaching a slot costs no check of whether its number is settled yet.
  template <class T>
  static inline const std::size_t kSlotIndex = NewSlotIndex();
  template <class T>
  [[gnu::noinline]] static T& MakeSlot() {
    T* value = new T();
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = value;
    _current->Keep(kSlotIndex<T>, {value, [](void* owned) { delete static_cast<T*>(owned); }}, system);
    return *value;
  }
  void Keep(std::size_t index, OwnedSlot slot, System* system);
  /// Returns whether the game was sent to the background.
  bool ReadEvents();
  void Update();
  void Call(void (System::*phase)());

  static inline Runtime* _current = nullptr;

  Platform& _platform;
  void* _slots[kMostSlots] = {};
  std::vector<OwnedSlot> _owned;
  std::vector<System*> _systems;
  bool _isQuitting = false;
  bool _isHidden = false;
};

}  // namespace engine
