/*
 * Turns each event into one line of JSON and appends it to a file in user storage, if the player's
 * consent allows. The line carries the event's own properties and the context gathered so far.
 * When the line would overfill the file, the file is first renamed, so that the append starts a
 * new one.
 */
#include "foundation/publisher/standin/AnalyticsFile.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/store/Preferences.h"
#include "engine/store/Storage.h"

namespace foundation {
namespace {

constexpr const char* kConsentKey = "Publisher::Analytics";

std::string Timestamp() {
  const DateTime now = Runtime::Host().LocalTime();
  const TimeSpan time = now.TimeOfDay();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(), time.Hours(),
                     time.Minutes(), time.Seconds());
}

}  // namespace

// Consent counts as given until it is refused, since a missing value reads as 1.
bool AnalyticsFile::IsAllowed() { return Preferences::GetInt(kConsentKey, 1) == 1; }
void AnalyticsFile::SetAllowed(bool isAllowed) { Preferences::SetInt(kConsentKey, isAllowed ? 1 : 0); }

void AnalyticsFile::Write(const std::string& event, const EventProperties& properties) {
  if (!IsAllowed()) return;
  Json values = Json::Map();
  for (const EventProperty& property : properties) values.Set(property.key, property.value);
  Json record = Json::Map();
  record.Set("time", Timestamp());
  record.Set("event", event);
  record.Set("properties", std::move(values));
  record.Set("context", _context);
  std::string line = record.Dump() + '\n';

  Storage& storage = Runtime::Host().UserStorage();
  // Appends are carried out later, so a failure is learnt of at the next event.
  if (const auto failure = storage.TakeFailure(kName)) SayLost(*failure);
  // The cap is 262144 bytes: a file of 262100 still takes a line of 44, but one of 45 forces the
  // rename first. If that fails the event is dropped, which keeps the file within the cap.
  if (storage.Size(kName) + line.size() > kMostBytes && !storage.Rename(kName, kPreviousName)) {
    SayLost(fmt::format("{} cannot be renamed to {}", kName, kPreviousName));
    return;
  }
  storage.Append(kName, std::move(line));
}

void AnalyticsFile::SayLost(const std::string& reason) {
  // Said once, since every event would say it again.
  if (!std::exchange(_isLossSaid, true)) Log::Warning("analytics are not being kept in {}: {}", kName, reason);
}

}  // namespace foundation
