/*
 * Keeps a moment as milliseconds since the start of year 1 and leaves the calendar rules to
 * `std::chrono`, converting to a year, month and day only when asked.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

namespace calendar = std::chrono;

constexpr std::int64_t kDay = 86'400'000;
constexpr calendar::sys_days kFirstDay = calendar::year(1) / 1 / 1;

calendar::year_month_day DayAt(std::int64_t milliseconds) { return kFirstDay + calendar::days(milliseconds / kDay); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // Adding months carries the year: month 14 of 2024 gives 1 February 2025. Days are then added as
  // a plain count.
  const calendar::sys_days first = calendar::year(year) / 1 / 1 + calendar::months(month - 1);
  const std::int64_t days = (first - kFirstDay).count() + day - 1;
  _milliseconds = (((days * 24 + hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

int DateTime::DaysInMonth(int year, int month) {
  // December works as well, since month 13 is the next January.
  return (DateTime(year, month + 1, 1) - DateTime(year, month, 1)).Days();
}

int DateTime::Year() const { return static_cast<int>(DayAt(_milliseconds).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DayAt(_milliseconds).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DayAt(_milliseconds).day())); }
// Day 0 was a Monday, so the 1 added makes it 1 and leaves 0 for Sunday.
int DateTime::DayOfWeek() const { return static_cast<int>((_milliseconds / kDay + 1) % 7); }
DateTime DateTime::Date() const { return *this - TimeOfDay(); }
TimeSpan DateTime::TimeOfDay() const { return {_milliseconds % kDay}; }

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime moved;
  // Division and remainder round towards zero and would misread a negative count, so moving back
  // stops at the first moment. Subtracting a span comes through here too.
  moved._milliseconds = std::max<std::int64_t>(0, _milliseconds + span.milliseconds);
  return moved;
}

}  // namespace engine
