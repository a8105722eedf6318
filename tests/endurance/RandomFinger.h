#pragma once

#include "engine/core/Random.h"
#include "support/Game.h"

namespace endurance {

/// A player without a plan, on a device that misbehaves. It has a generator of its own, so a seed repeats it exactly.
class RandomFinger {
 public:
  RandomFinger(support::Game& game, std::uint64_t seed) : _game(game), _random(seed) {}

  /// Does one thing, which takes at least a frame and leaves no finger down. A game that has quit is started again.
  void Act();
  /// One of the buttons in reach, and only under `within` if that is given.
  void TapButton(const engine::GameObject* within = nullptr);

 private:
  void TapAt(engine::Vec2 point);
  /// Two fingers, down and up in any order.
  void TapTwoButtons();
  void Drag();
  void Wait();
  void Upset();
  void Resize();
  void JumpCalendar();
  void SpoilVideos();
  void SendToBackground();
  void Type();

  engine::Vec2 AnyPoint();
  engine::Vec2 AnyButton(const engine::GameObject* within = nullptr);
  void Touch(engine::PlatformEvent::Kind kind, engine::Vec2 point, int finger = 0);
  bool OneIn(int cases) { return _random.Range(0, cases) == 0; }

  support::Game& _game;
  engine::Random _random;
};

}  // namespace endurance
