#pragma once

#include "engine/core/DateTime.h"
#include "menu/core/Screen.h"

/// What the hub asks of the screens behind its buttons. It asks while they are closed, and before their first show.
namespace menu {

/// A screen whose button carries a badge: the calendars, the pass, the roulette and the skill tree.
class BadgedScreen : public ScreenBase {
 public:
  /// Whether there is something to claim, spin or buy.
  virtual bool HasNews() const = 0;
};

/// The base of `Popup_TimeVault`. It is asked in every frame.
class TimeVaultScreen : public ScreenBase {
 public:
  virtual bool CanClaim() const = 0;
  virtual bool HasReachedMax() const = 0;
  virtual TimeSpan GetTimeSinceLastClaim() const = 0;
};

struct QuestsScreenSettings {
  enum class FocusTarget { None, Daily, Weekly, Achievements };

  FocusTarget Focus = FocusTarget::None;
};
REFLECT_ENUM(QuestsScreenSettings::FocusTarget, None, Daily, Weekly, Achievements)

/// The base of `Screen_Quests`.
class QuestsScreen : public ScreenBaseOf<QuestsScreenSettings> {
 public:
  using ScreenSettings = QuestsScreenSettings;
  using FocusTarget = ScreenSettings::FocusTarget;

  virtual bool CanClaimDaily() const = 0;
  virtual bool CanClaimWeekly() const = 0;
  virtual bool CanClaimAchievements() const = 0;
  /// The tab that is showing.
  virtual FocusTarget CurrentFocus() const = 0;
};

}  // namespace menu
