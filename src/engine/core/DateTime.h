#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A signed length of calendar time, to the millisecond.
struct TimeSpan {
  std::int64_t milliseconds = 0;

  static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<std::int64_t>(seconds * 1000)}; }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }
  /// The components as a clock shows them, each with the span's sign.
  int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
  int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
  int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
  int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }
  int Milliseconds() const { return static_cast<int>(milliseconds % 1000); }

  TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
  TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A moment on the local calendar, with no time zone. The default is the first moment of year 1.
class DateTime {
 public:
  DateTime() = default;
  /// A month past December runs on into the next year, and a day past the month's end into the next month.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;
  int Day() const;
  /// 0 for Sunday.
  int DayOfWeek() const;
  /// Midnight at the start of this day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.milliseconds}; }
  TimeSpan operator-(DateTime other) const { return {_milliseconds - other._milliseconds}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t _milliseconds = 0;
};

}  // namespace engine
