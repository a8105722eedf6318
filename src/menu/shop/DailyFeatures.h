#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "menu/Menu.h"

namespace menu {

/// Limits how often a named feature is used on one local day. Only a later day resets a count, so a clock set back
/// gains nothing.
class DailyFeatures {
 public:
  /// Counts a use and runs the action, if the limit allows it.
  static void UseFeature(const std::string& featureKey, int maxUsesPerDay, const std::function<void()>& featureAction);
  static bool CanUseFeature(const std::string& featureKey, int maxUsesPerDay);
  /// Resets the count if it is from an earlier day.
  static void RefreshUsage(const std::string& featureKey);

  /// As stored, whatever day it is from.
  static int GetUsageCount(const std::string& featureKey);
  static void SetUsageCount(const std::string& featureKey, int count);
  /// A date that is missing or unreadable is stored as yesterday.
  static DateTime GetLastUseDate(const std::string& featureKey);
  static void SetLastUseDate(const std::string& featureKey, DateTime date);
};

}  // namespace menu
