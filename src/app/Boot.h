#pragma once

namespace app {

/// Starts the game on a fresh runtime: its first frame loads the manager scene, which brings up the rest.
void Boot();

}  // namespace app
