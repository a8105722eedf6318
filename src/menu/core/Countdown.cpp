#include "menu/core/Countdown.h"

#include "engine/ui/Text.h"
#include "foundation/helpers/DateHelpers.h"

namespace menu {

DateTime NextMidnight(DateTime now) { return now.Date() + TimeSpan::FromDays(1); }

DateTime NextMonday(DateTime now) {
  const int daysSinceMonday = (now.DayOfWeek() + 6) % 7;
  return now.Date() + TimeSpan::FromDays(7 - daysSinceMonday);
}

DateTime NextMonth(DateTime now) { return {now.Year(), now.Month() + 1, 1}; }

std::string CountdownText(TimeSpan left) {
  // Cut first: a float cannot hold a month's milliseconds, and would round up.
  const int seconds = FloorToInt(left.TotalSeconds());
  const int days = seconds / 86400;
  const std::string clock = DateHelpers::SecondsToFullTimeString(static_cast<float>(seconds % 86400), false);
  return days > 0 ? fmt::format("{}d {}", days, clock) : clock;
}

void ShowCountdown(Text& text, TimeSpan left) {
  text.SetEnabled(left > TimeSpan{});
  if (text.IsEnabled()) text.SetText(CountdownText(left));
}

}  // namespace menu
