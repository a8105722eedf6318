#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "support/Driver.h"
#include "support/bot/Eyes.h"

namespace run {
class SlingshotController;
}

namespace support {

/// A fair player for a run that is on the screen. It goes by what it saw a quarter of a second ago and acts only
/// through the finger: it aims, dodges, collects, fires the super weapon, works the slingshot and takes cards. It
/// refuses every video, and draws nothing from the game's generator.
class Bot {
 public:
  static constexpr double kReactionSeconds = 0.25;

  /// The seed decides its slips, its lapses and its taste in cards. A finger that is down is lifted first.
  explicit Bot(Driver& driver, std::uint64_t seed = 1);

  /// From now on the finger rests where it is, and lifts only to take cards.
  void HoldStill() { _isHoldingStill = true; }

  /// Plays until the end screen shows, and says whether it won. Throws if the run outlasts the limit.
  bool PlayRun(double limitSeconds = 900);
  /// May leave the finger down. Throws if the run ends, or time runs out, before the condition holds.
  void PlayUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds = 300);

 private:
  /// Takes at least one frame.
  void Act();
  void Steer();
  void WorkSlingshot(const run::SlingshotController& slingshot);
  void AnswerPopup();
  /// Moves the finger by that share of the screen, as far as a hand does in one frame.
  void Slide(float share);
  void Lift();
  double Now() const { return _driver.device.Seconds(); }

  Driver& _driver;
  engine::Ref<engine::Container> _services;
  engine::Random _random;
  bot::Eyes _eyes{kReactionSeconds};
  /// Empty while the finger is up.
  std::optional<float> _fingerX;
  double _liftedAt = -1;
  double _distractedUntil = 0;
  float _goalX = 0;
  bool _isHoldingStill = false;
  /// Hears how the run ends.
  struct Outcome : engine::Object {
    std::optional<bool> isWon;
  } _outcome;
};

}  // namespace support
