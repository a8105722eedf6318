#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Foundation.h"

namespace foundation {

/// The clock of every daily, weekly and monthly rule, and the texts of countdowns.
class DateHelpers {
 public:
  /// The device's local time and its midnight, both moved by `TimeOffset`.
  static DateTime Now();
  static DateTime Today();
  static TimeSpan TimeOffset();
  static void SetTimeOffset(TimeSpan offset);

  /// "dd:hh:mm:ss", or "hh:mm:ss" with the hours wrapping at a day. Time that has run out shows as zero.
  static std::string SecondsToFullTimeString(float seconds, bool includeDays);
  /// The same without the leading units that are zero: "59", "01:01", "01:00:00".
  static std::string SecondsToMinimalTimeString(float seconds);

  /// The device's own time, as "2026-12-18 20:15:30" or one half of that.
  static std::string GetCurrentDateTimeString();
  static std::string GetCurrentDateString();
  static std::string GetCurrentTimeString();

 private:
  TimeSpan _timeOffset;
};

}  // namespace foundation
