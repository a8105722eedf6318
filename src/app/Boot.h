#pragma once

namespace app {

struct BootOptions {
  bool hasDebugMenu = false;
};

/// Starts the game on a fresh runtime: its first frame loads the manager scene, which brings up the rest.
void Boot(const BootOptions& options = {});

}  // namespace app
