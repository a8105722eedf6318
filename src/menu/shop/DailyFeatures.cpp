/*
 * Keeps a use count and a last-use date for each feature key in two saved dictionaries.
 * CanUseFeature first lets RefreshUsage drop a count from an earlier day and then compares it with
 * the limit, and UseFeature builds on that check. The limit is not stored, so callers should pass
 * the same one for a key each time.
 */
#include "menu/shop/DailyFeatures.h"

#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/TextHelpers.h"
#include "foundation/prefs/LiveDictionary.h"

namespace menu {
namespace {

struct FeatureUsage {
  BetterPrefsDictionary_Int FeatureUsageCounts{"DailyFeatures::UsageCounts"};
  BetterPrefsDictionary_String FeatureLastUseDates{"DailyFeatures::LastUseDates"};
};

FeatureUsage& Usage() { return Runtime::Slot<FeatureUsage>(); }

}  // namespace

void DailyFeatures::UseFeature(const std::string& featureKey, int maxUsesPerDay,
                               const std::function<void()>& featureAction) {
  if (!CanUseFeature(featureKey, maxUsesPerDay)) return;
  // Counted before the action runs, so an action that asks for the count already sees this use.
  SetUsageCount(featureKey, GetUsageCount(featureKey) + 1);
  // Never backwards, or a use under a clock set back would make the present day count as a new one.
  SetLastUseDate(featureKey, std::max(DateHelpers::Now(), GetLastUseDate(featureKey)));
  if (featureAction) featureAction();
}

bool DailyFeatures::CanUseFeature(const std::string& featureKey, int maxUsesPerDay) {
  RefreshUsage(featureKey);
  return GetUsageCount(featureKey) < maxUsesPerDay;
}

void DailyFeatures::RefreshUsage(const std::string& featureKey) {
  const DateTime now = DateHelpers::Now();
  // Compares calendar days and not elapsed hours: a use at 23:50 no longer counts at 00:10.
  if (now.Date() <= GetLastUseDate(featureKey).Date()) return;
  SetUsageCount(featureKey, 0);
  SetLastUseDate(featureKey, now);
}

int DailyFeatures::GetUsageCount(const std::string& featureKey) { return Usage().FeatureUsageCounts.GetOr(featureKey); }

void DailyFeatures::SetUsageCount(const std::string& featureKey, int count) {
  Usage().FeatureUsageCounts.Set(featureKey, count);
}

DateTime DailyFeatures::GetLastUseDate(const std::string& featureKey) {
  DateTime date;
  if (TextHelpers::StringToDate(Usage().FeatureLastUseDates.GetOr(featureKey), date)) return date;
  // Yesterday lies before today, so the next RefreshUsage clears whatever count is stored under
  // the key.
  date = DateHelpers::Now() - TimeSpan::FromDays(1);
  SetLastUseDate(featureKey, date);
  return date;
}

void DailyFeatures::SetLastUseDate(const std::string& featureKey, DateTime date) {
  Usage().FeatureLastUseDates.Set(featureKey, TextHelpers::DateToString(date));
}

}  // namespace menu
