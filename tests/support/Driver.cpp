/*
 * Moves the device's clock and the engine forward together, frame by frame. Touches and keys are
 * queued on the device and then given a frame in which to be handled, so a press and a lift are
 * seen in separate frames.
 */
#include "support/Driver.h"

#include "engine/core/Display.h"

namespace support {

using namespace engine;
using Kind = PlatformEvent::Kind;

void Driver::Restart() {
  // `emplace` destroys the old runtime before it builds the new one, while the device outlives
  // both.
  _runtime.emplace(device, _seed);
  Boot();
  _runtime->Frame();
}

void Driver::Step(int frames, double frameSeconds) {
  for (int i = 0; i < frames; ++i) {
    device.Advance(frameSeconds);
    frameRunner ? frameRunner(*_runtime) : _runtime->Frame();
  }
}

// The small subtraction absorbs rounding: a quotient of 6.0000000001 gives 6 frames, not 7.
void Driver::Run(double seconds) { Step(CeilToInt(seconds / kFrame - 1e-6)); }

void Driver::Until(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
  const double deadline = device.Seconds() + limitSeconds;
  while (!condition()) {
    if (device.Seconds() > deadline) throw std::runtime_error(fmt::format("waited {} s for {}", limitSeconds, what));
    Step();
  }
}

void Driver::SendTouch(Kind kind) {
  device.Send({kind, 0, Display::Viewport().Min() + _finger * Display::Size()});
  Step();
}

void Driver::Press(Vec2 point) {
  _finger = point;
  SendTouch(Kind::TouchDown);
}

void Driver::Move(Vec2 point) {
  _finger = point;
  SendTouch(Kind::TouchMove);
}

void Driver::Lift() { SendTouch(Kind::TouchUp); }

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  const int frames = std::max(1, CeilToInt(seconds / kFrame));
  // Starts at 1 because `Press` has already used `from`; the last move lands on `to`.
  for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  Lift();
}

void Driver::Back() {
  device.Send({Kind::Back});
  Step();
}

GameObject& Driver::Find(std::string_view path) const {
  for (const auto& scene : Scenes::Loaded()) {
    if (GameObject* object = scene->Root().Find(path)) return *object;
  }
  throw std::runtime_error(fmt::format("\"{}\" names no object, or more than one", path));
}

}  // namespace support
