#pragma once

#include <optional>

namespace app {

struct BootOptions {
  bool hasDebugMenu = false;
  /// Shows this stage, counted from 1, laid out for its designer in place of the game. The stage gets selected, so give
  /// the runtime a storage that is not the player's.
  std::optional<int> previewStage{};
};

/// Starts the game on a fresh runtime: its first frame loads the manager scene, which brings up the rest. Throws, with
/// one message for the player, if a table that the game cannot go without is faulty or the stage to preview does not
/// exist.
void Boot(const BootOptions& options = {});

}  // namespace app
