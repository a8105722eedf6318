#pragma once

namespace run {

class ISectionManager;

/// What the publisher is told about the run of the selected stage.
class RunAnalytics {
 public:
  /// Attaches the stage and section to every event from now on.
  static void UpdateContext(const ISectionManager& sections);
  static void ReportStart();
  static void ReportEnd(bool isWon, float score);
};

}  // namespace run
