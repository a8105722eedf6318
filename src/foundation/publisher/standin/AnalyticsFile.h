#pragma once

#include "foundation/publisher/IPublisher.h"

namespace foundation {

/// Events as lines of JSON beside the save: `{"time", "event", "properties", "context"}`. A full file becomes the
/// previous one, so the two together never exceed twice the cap.
class AnalyticsFile {
 public:
  static constexpr const char* kName = "analytics.jsonl";
  static constexpr const char* kPreviousName = "analytics.previous.jsonl";
  static constexpr std::size_t kMostBytes = 256 * 1024;

  /// The player's consent, which is saved. Without it nothing is written.
  static bool IsAllowed();
  static void SetAllowed(bool isAllowed);

  void SetContext(const std::string& key, const std::string& value) { _context.Set(key, value); }
  /// An event that cannot be stored is dropped; the first is warned of.
  void Write(const std::string& event, const EventProperties& properties = {});

 private:
  void SayLost(const std::string& reason);

  Json _context = Json::Map();
  bool _isLossSaid = false;
};

}  // namespace foundation
