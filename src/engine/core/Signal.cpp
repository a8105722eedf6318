/*
 * Raises a signal while its list of handlers may change. Removal only stamps a slot with a rising
 * number, and `Compact` erases it once no `Dispatch` is left, so indices and slot pointers hold
 * throughout nested raises.
 */
#include "engine/core/Signal.h"

#include <algorithm>

namespace engine {

SignalBase::Dispatch::Dispatch(SignalBase& signal)
    : _signal(signal), _end(signal._slots.size()), _removalsAtStart(signal._removals) {
  ++_signal._depth;
}

SignalBase::Dispatch::~Dispatch() {
  --_signal._depth;
  _signal.Compact();
}

SignalBase::Slot* SignalBase::Dispatch::Next() {
  while (_next < _end) {
    Slot* slot = _signal._slots[_next++].get();
    if (!slot->owner.Get()) {
      _signal._hasDeadSlots = true;
    } else if (slot->removedAt == 0 || slot->removedAt > _removalsAtStart) {
      // A raise begun at 4 removals still returns a slot stamped 5 but skips one stamped 4.
      return slot;
    }
  }
  return nullptr;
}

void SignalBase::Add(const Object* owner, const Key& key, Slot* slot) {
  std::unique_ptr<Slot> owned(slot);
  slot->owner = Lifeline(owner);
  slot->key = key;
  // A signal that is seldom raised would otherwise collect the handlers of owners long gone.
  if (_slots.size() == _slots.capacity()) {
    // Forces a scan just before the vector would grow. During a raise `Compact` declines and the
    // vector grows, which moves the pointers but not the slots.
    _hasDeadSlots = true;
    Compact();
  }
  _slots.push_back(std::move(owned));
}

void SignalBase::Remove(const Object* owner, const Key* key) {
  // Backwards, so that with a key the latest match is found first.
  for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) {
    Slot& slot = **it;
    if (slot.removedAt != 0 || slot.owner.Get() != owner || (key && slot.key != *key)) continue;
    slot.removedAt = ++_removals;
    _hasDeadSlots = true;
    if (key) break;
  }
  Compact();
}

void SignalBase::Clear() {
  for (const auto& slot : _slots) {
    if (slot->removedAt == 0) slot->removedAt = ++_removals;
  }
  _hasDeadSlots = true;
  Compact();
}

bool SignalBase::HasSubscribers() const {
  return std::any_of(_slots.begin(), _slots.end(), [](auto& slot) { return !slot->removedAt && slot->owner.Get(); });
}

void SignalBase::Compact() {
  if (_depth > 0 || !_hasDeadSlots) return;
  _hasDeadSlots = false;
  std::erase_if(_slots, [](const auto& slot) { return slot->removedAt != 0 || !slot->owner.Get(); });
}

}  // namespace engine
