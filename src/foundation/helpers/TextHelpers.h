#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Foundation.h"

namespace foundation {

/// Amounts as the player reads them, and dates as the save keeps them.
class TextHelpers {
 public:
  /// The smallest number that is written with a suffix.
  static int StartLetters();
  static void SetStartLetters(int number);

  /// "9,999", "10K", "12M".
  static std::string NumberToText(std::int64_t number);
  static std::string CustomNumberToText(std::int64_t number, int startLettersNumber);
  /// Digits are cut, not rounded, and trailing zeros dropped. A number that takes a suffix shows none.
  static std::string NumberToText(float number, int fractionalDigits);
  /// Nothing unless the text is digits alone, with or without a minus, that fit.
  static std::optional<int> WholeNumber(std::string_view text);

  /// "12/18/2026 08:15:30.123 PM" in every language, so that changing the device's keeps saved dates readable.
  static std::string DateToString(DateTime date);
  /// Takes exactly that form. Anything else gives false and the default date.
  static bool StringToDate(std::string_view dateString, DateTime& date);

  /// Counts in letters: "az" gives "ba", and "zz" gives "aaa".
  static std::string GenerateNextSuffix(std::string currentSuffix);
  /// Lowers the letters A to Z, for ids and paths.
  static std::string ToLower(std::string_view text);
  /// The text with `to` in place of every `from`, which may not be empty.
  static std::string Replace(std::string text, std::string_view from, std::string_view to);

 private:
  int _startLetters = 10000;
};

}  // namespace foundation
