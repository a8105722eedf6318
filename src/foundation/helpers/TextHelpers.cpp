/*
 * Writes amounts with digit groups and suffixes, and dates in one fixed form, and reads whole
 * numbers and dates back. Both `NumberToText` overloads end in `CustomNumberToText`, with the
 * suffix threshold from the runtime's slot. Reading a date relies on writing it: a parsed date
 * counts only if `DateToString` gives the same text again.
 */
#include "foundation/helpers/TextHelpers.h"

#include <charconv>

#include "engine/core/Platform.h"

namespace foundation {
namespace {

std::string Grouped(std::int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so an insertion does not move the places still to come: 1234567 is split
  // at 4, then at 1. In "-123" the first place is 1, right behind the minus, so nothing is
  // inserted.
  for (int at = Count(text) - 3; at > firstDigit; at -= 3) {
    text.insert(at, Runtime::Host().CurrentCulture().groupSeparator);
  }
  return text;
}

/// The suffix for 1000 to the power of `step` + 1.
std::string Suffix(int step) {
  constexpr std::string_view kLetters = "KMBTQ";
  if (step < Count(kLetters)) return {kLetters[step]};
  // Step 5 gives "aa", and step 6 counts on from it to "ab".
  return step == Count(kLetters) ? "aa" : TextHelpers::GenerateNextSuffix(Suffix(step - 1));
}

}  // namespace

int TextHelpers::StartLetters() { return Runtime::Slot<TextHelpers>()._startLetters; }
void TextHelpers::SetStartLetters(int number) { Runtime::Slot<TextHelpers>()._startLetters = number; }

std::string TextHelpers::NumberToText(std::int64_t number) { return CustomNumberToText(number, StartLetters()); }

std::string TextHelpers::CustomNumberToText(std::int64_t number, int startLettersNumber) {
  // A start of 0 would keep the loop below running for ever once the number had shrunk to 0.
  const std::int64_t start = std::max(startLettersNumber, 1);
  // Negative numbers end here too, so they never take a suffix.
  if (number < start) return Grouped(number);
  int step = 0;
  // The last thousand is left for the rounding below. With a start of 10000, 12345678 becomes
  // 12345 at step 1, and (12345 + 500) / 1000 = 12 gives "12M".
  for (; number >= 1000 * start; ++step) number /= 1000;
  return Grouped((number + 500) / 1000) + Suffix(step);
}

std::string TextHelpers::NumberToText(float number, int fractionalDigits) {
  if (number < 0) return "-" + NumberToText(-number, fractionalDigits);
  const int whole = FloorToInt(number);
  if (fractionalDigits <= 0 || whole >= StartLetters()) return NumberToText(whole);

  // The float nearest to 1.3 lies just below it. Cutting from the top of what it stands for gives 1.3, not 1.29.
  const double top = (static_cast<double>(number) + std::nextafter(number, INFINITY)) / 2;
  const int places = std::min(fractionalDigits, 6);
  // Whole numbers are set to 0 outright. At 4096 half a float step is about 0.00024, which would
  // show up at six places.
  const int digits = number == static_cast<float>(whole) ? 0 : FloorToInt((top - whole) * std::pow(10.0, places));
  if (digits == 0) return NumberToText(whole);
  // The zeros in front carry the place: 1.05 at two places gives 5, which must read "05".
  std::string fraction = fmt::format("{:0{}}", digits, places);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return NumberToText(whole) + "." + fraction;
}

std::optional<int> TextHelpers::WholeNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // Parsing stops at the first character that is no digit, so "12a" is caught only by the
  // comparison with `end`.
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::string TextHelpers::DateToString(DateTime date) {
  const TimeSpan time = date.TimeOfDay();
  // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}.{:03} {}", date.Month(), date.Day(), date.Year(),
                     (time.Hours() + 11) % 12 + 1, time.Minutes(), time.Seconds(), time.Milliseconds(),
                     time.Hours() < 12 ? "AM" : "PM");
}

bool TextHelpers::StringToDate(std::string_view dateString, DateTime& date) {
  date = {};
  if (dateString.size() != std::string_view("MM/dd/yyyy hh:mm:ss.fff tt").size()) return false;
  const auto number = [&](int at, int length) {
    int value = 0;
    // A character that is no digit is clamped to one; the comparison at the end turns such text
    // away.
    for (const char digit : dateString.substr(at, length)) value = value * 10 + Clamp(digit - '0', 0, 9);
    return value;
  };
  const int year = number(6, 4);
  const int month = number(0, 2);
  const int day = number(3, 2);
  if (year < 1 || month < 1 || day < 1) return false;
  // 12 AM is hour 0 and 12 PM is hour 12, hence the remainder before the 12 is added.
  const int hour = number(11, 2) % 12 + (dateString[24] == 'P' ? 12 : 0);
  const DateTime parsed(year, month, day, hour, number(14, 2), number(17, 2), number(20, 3));
  // A wrong character, or a field out of its range, does not survive being written again.
  if (DateToString(parsed) != dateString) return false;
  date = parsed;
  return true;
}

std::string TextHelpers::GenerateNextSuffix(std::string currentSuffix) {
  // Carries like an addition: in "bz" the z becomes a and the b becomes c, giving "ca".
  for (auto letter = currentSuffix.rbegin(); letter != currentSuffix.rend(); ++letter) {
    if (*letter != 'z') {
      ++*letter;
      return currentSuffix;
    }
    *letter = 'a';
  }
  return "a" + currentSuffix;
}

std::string TextHelpers::ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::string TextHelpers::Replace(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace foundation
