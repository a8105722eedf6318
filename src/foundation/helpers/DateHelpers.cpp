/*
 * Reads the host's local clock, shifted by an offset held in the runtime's slot, and writes times
 * as text. The countdown texts share one conversion to whole seconds. The texts of the current
 * date and time read the host directly, so the offset does not show in them.
 */
#include "foundation/helpers/DateHelpers.h"

#include "engine/core/Platform.h"

namespace foundation {
namespace {

// Rounds down, so 59.9 counts as 59, and lifts negative time to 0 before it is split into units.
TimeSpan WholeSeconds(float seconds) { return TimeSpan::FromSeconds(std::max(FloorToInt(seconds), 0)); }

std::string ClockText(TimeSpan time) {
  return fmt::format("{:02}:{:02}:{:02}", time.Hours(), time.Minutes(), time.Seconds());
}

std::string DateText(DateTime date) { return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day()); }

}  // namespace

DateTime DateHelpers::Now() { return Runtime::Host().LocalTime() + TimeOffset(); }
DateTime DateHelpers::Today() { return Runtime::Host().LocalTime().Date() + TimeOffset(); }
TimeSpan DateHelpers::TimeOffset() { return Runtime::Slot<DateHelpers>()._timeOffset; }
void DateHelpers::SetTimeOffset(TimeSpan offset) { Runtime::Slot<DateHelpers>()._timeOffset = offset; }

std::string DateHelpers::SecondsToFullTimeString(float seconds, bool includeDays) {
  const TimeSpan time = WholeSeconds(seconds);
  return includeDays ? fmt::format("{:02}:{}", time.Days(), ClockText(time)) : ClockText(time);
}

std::string DateHelpers::SecondsToMinimalTimeString(float seconds) {
  const TimeSpan time = WholeSeconds(seconds);
  // 3661 seconds give "01:01:01" and 90061 give "01:01:01:01". Days are asked for once there is
  // one, or the wrapping hours would hide it.
  if (time.Days() > 0 || time.Hours() > 0) return SecondsToFullTimeString(seconds, time.Days() > 0);
  if (time.Minutes() > 0) return fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
  return fmt::format("{:02}", time.Seconds());
}

std::string DateHelpers::GetCurrentDateTimeString() {
  // Read once, so that date and time belong to the same moment even around midnight.
  const DateTime now = Runtime::Host().LocalTime();
  return DateText(now) + " " + ClockText(now.TimeOfDay());
}
std::string DateHelpers::GetCurrentDateString() { return DateText(Runtime::Host().LocalTime()); }
std::string DateHelpers::GetCurrentTimeString() { return ClockText(Runtime::Host().LocalTime().TimeOfDay()); }

}  // namespace foundation
