/*
 * Works out when the next day, week or month begins and writes the time left until then.
 */
#include "menu/core/Countdown.h"

#include "engine/ui/Text.h"
#include "foundation/helpers/DateHelpers.h"

namespace menu {

DateTime NextMidnight(DateTime now) { return now.Date() + TimeSpan::FromDays(1); }

DateTime NextMonday(DateTime now) {
  // Counts Sunday as 0: Wednesday, 3, gives 2 and so 5 days ahead; Monday gives 0 and so a full 7.
  const int daysSinceMonday = (now.DayOfWeek() + 6) % 7;
  return now.Date() + TimeSpan::FromDays(7 - daysSinceMonday);
}

DateTime NextMonth(DateTime now) { return {now.Year(), now.Month() + 1, 1}; }

std::string CountdownText(TimeSpan left) {
  // Cut first: a float cannot hold a month's milliseconds, and would round up.
  const int seconds = FloorToInt(left.TotalSeconds());
  // Days appear from exactly 86400 seconds, one whole day.
  return DateHelpers::SecondsToFullTimeString(static_cast<float>(seconds), seconds >= 86400);
}

void ShowCountdown(Text& text, TimeSpan left) {
  text.SetEnabled(left > TimeSpan{});
  if (text.IsEnabled()) text.SetText(CountdownText(left));
}

}  // namespace menu
