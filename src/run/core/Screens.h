#pragma once

#include "run/Run.h"

/// What the rest of the run asks of its screens and its heads-up display.
namespace run {

class BaseGameScreen;

/// Shows one screen at a time, first come first served, and pauses the clock under those that ask for it.
class IScreenManager {
 public:
  virtual ~IScreenManager() = default;
  virtual void RequestShowScreen(BaseGameScreen& screen) = 0;
  /// Whether a screen that pauses the run is showing. The queue resumes the clock when that closes.
  virtual bool IsPausingGame() const = 0;
};

class IRandomUpgradesScreen {
 public:
  virtual ~IRandomUpgradesScreen() = default;
  /// Lifting the finger that chose a card must not fire a weapon.
  virtual bool IsOpenOrJustClosed() const = 0;
  virtual void OpenWithDelay() = 0;
  virtual void OpenInstantly() = 0;
};

/// Answers with `ReviveClaimed` or `ReviveSkipped` on the bus.
class IReviveScreen {
 public:
  virtual ~IReviveScreen() = default;
  virtual void StartShow() = 0;
};

class IGameEndScreen {
 public:
  virtual ~IGameEndScreen() = default;
  virtual void StartShow() = 0;
};
class IWinScreen : public virtual IGameEndScreen {};
class ILoseScreen : public virtual IGameEndScreen {};

class IKillStreakCounter {
 public:
  virtual ~IKillStreakCounter() = default;
  /// With the streak's new length.
  virtual Signal<int>& CounterIncreased() = 0;
};

/// Coins that fly to the run's counter.
class ICoinParticlesManager {
 public:
  virtual ~ICoinParticlesManager() = default;
  /// From a point of the field.
  virtual void Play(Vec3 position, int particleAmount) = 0;
  /// From a point of the interface, as many as last time.
  virtual void PlayUI(Vec3 position) = 0;
};

/// Sparks that fly from a point of the field to the experience bar.
class IXpParticlesManager {
 public:
  virtual ~IXpParticlesManager() = default;
  virtual void Play(Vec3 position, Color color, int particleAmount) = 0;
};

}  // namespace run
