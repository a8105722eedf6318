/*
 * Turns a batch of platform events into the state of touches, keys and typed text. `Read` first
 * clears what belonged to the batch before and then applies the new events in order. A touch that
 * ends stays in the list until the next `Read`, so that its end can be seen. The primary touch,
 * while there is one, is the front of the list.
 */
#include "engine/core/Input.h"

#include "engine/core/Display.h"
#include "engine/core/Platform.h"

namespace engine {

using Kind = PlatformEvent::Kind;

const Touch* Input::PrimaryTouch() { return Self()._hasPrimary ? &Self()._touches.front() : nullptr; }

void Input::Read(std::span<const PlatformEvent> events) {
  // This must come before the erasing, after which another touch may be at the front.
  if (_hasPrimary && _touches.front().ended) _hasPrimary = false;
  std::erase_if(_touches, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : _touches) {
    touch.began = false;
    touch.delta = Vec2(0);
  }
  // A touch that waited becomes primary one batch late, so `began` is set again for those who
  // follow the primary. If it has already ended, the list may be empty.
  if (std::exchange(_isPrimaryWaiting, false) && !_touches.empty()) _hasPrimary = _touches.front().began = true;
  _typed.clear();
  _keys = {};

  for (const PlatformEvent& event : events) {
    switch (event.kind) {
      case Kind::TouchDown:
      case Kind::TouchMove:
      case Kind::TouchUp:
      case Kind::TouchCancel:
        ReadTouch(event);
        break;
      case Kind::FocusLost:
      case Kind::Hidden:
        for (Touch& touch : _touches) {
          // Touches that ended earlier in the batch keep their own outcome.
          if (!touch.ended) touch.ended = touch.cancelled = true;
        }
        break;
      case Kind::Back:
        _keys.back = true;
        break;
      case Kind::DebugKey:
        _keys.debug = true;
        break;
      case Kind::Enter:
        _keys.enter = true;
        break;
      case Kind::Text:
        _typed += event.text;
        break;
      case Kind::Backspace:
        _typed += '\b';
        break;
      case Kind::Shown:
      case Kind::Quit:
        break;
    }
  }
  // With no primary touch the pointer stays where it last was.
  if (_hasPrimary) _pointer = _touches.front().position;
}

void Input::ReadTouch(const PlatformEvent& event) {
  const Vec2 position = event.position - Display::Viewport().Min();
  // Ended touches are passed over, so a finger can lift and come down again within one batch as
  // two touches.
  const auto held = std::find_if(_touches.begin(), _touches.end(),
                                 [&](const Touch& touch) { return touch.finger == event.finger && !touch.ended; });
  if (held != _touches.end()) {
    held->cancelled = event.kind == Kind::TouchCancel;
    held->ended = held->cancelled || event.kind == Kind::TouchUp;
    // Moves add up: 3 and then 4 pixels in one batch give 7. A cancelled touch keeps its last
    // position.
    if (!held->cancelled) held->delta += position - std::exchange(held->position, position);
  } else if (event.kind == Kind::TouchDown) {
    if (_touches.empty()) {
      _hasPrimary = true;
    } else if (std::all_of(_touches.begin(), _touches.end(), [](const Touch& touch) { return touch.ended; })) {
      // The front is still the ended touch, so the new one has to wait for the next `Read`.
      _isPrimaryWaiting = true;
    }
    _touches.push_back({.finger = event.finger, .start = position, .position = position, .began = true});
  }
}

}  // namespace engine
