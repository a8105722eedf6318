#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "support/Driver.h"
#include "support/bot/Eyes.h"

namespace run {
class SlingshotController;
}

namespace support {

/// How well a player plays.
struct Skill {
  /// Each glance sinks in after a time drawn between these.
  double fastestReaction = 0.25;
  double slowestReaction = 0.25;
  /// The furthest that the finger ends from where it means to go, in units of the field.
  float slip = 0.06f;
  /// Sees what the heads-up display covers, and knows its own damage per second, which no screen shows. Otherwise
  /// it judges that damage by how fast the numbers fall.
  bool isKnowing = true;
  /// Weighs the cards, rather than taking any.
  bool isChoosy = true;
};

/// Reacts and chooses well, and knows its weapons.
inline constexpr Skill kStrongPlayer;
/// A newcomer: slow and clumsy, going by what the screen shows, and taking whatever card comes to hand. Stacks are
/// 0.8 apart, so its slip is a third of a lane.
inline constexpr Skill kNovice{
    .fastestReaction = 0.25, .slowestReaction = 0.33, .slip = 0.8f / 3, .isKnowing = false, .isChoosy = false};

/// A fair player for a run that is on the screen. It goes by what it saw a moment ago and acts only through the finger:
/// it aims, dodges, collects, fires the super weapon, works the slingshot and takes cards. It refuses every video, and
/// draws nothing from the game's generator.
class Bot {
 public:
  /// The seed decides its slips, its lapses, its reactions and its taste in cards. A finger that is down is lifted
  /// first.
  explicit Bot(Driver& driver, std::uint64_t seed = 1, const Skill& skill = kStrongPlayer);

  /// From now on the finger rests where it is, and lifts only to take cards.
  void HoldStill() { _isHoldingStill = true; }

  /// Plays until the end screen shows, and says whether it won. Throws if the run outlasts the limit.
  bool PlayRun(double limitSeconds = 900);
  /// May leave the finger down. Throws if the run ends, or time runs out, before the condition holds.
  void PlayUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds = 300);
  /// Whether the run has been won or lost.
  bool HasRunEnded() const { return _outcome.isWon.has_value(); }
  /// A slingshot being aimed lets go only when the finger lifts, which a still one never does.
  bool IsAimingASlingshot() const;
  /// How often play stopped for a screen: for a level-up, a hint or an offer, the revive's included.
  int Pauses() const { return _pauses; }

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
  /// A steady player's reaction takes nothing from the generator, so that its slips stay as they were.
  double DrawReaction() {
    if (_skill.fastestReaction == _skill.slowestReaction) return _skill.fastestReaction;
    return _random.Range(static_cast<float>(_skill.fastestReaction), static_cast<float>(_skill.slowestReaction));
  }

  Driver& _driver;
  engine::Ref<engine::Container> _services;
  Skill _skill;
  engine::Random _random;
  bot::Eyes _eyes;
  /// Empty while the finger is up.
  std::optional<float> _fingerX;
  double _liftedAt = -1;
  double _distractedUntil = 0;
  float _goalX = 0;
  /// What it has seen its shots take off in a second, lately.
  float _damageSeen = 0;
  bool _isHoldingStill = false;
  bool _wasPaused = false;
  int _pauses = 0;
  /// Hears how the run ends.
  struct Outcome : engine::Object {
    std::optional<bool> isWon;
  } _outcome;
};

}  // namespace support
