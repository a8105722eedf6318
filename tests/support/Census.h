#pragma once

#include <cstddef>

namespace support {

/// What is active in the loaded scenes at one moment.
struct Census {
  static Census Take();

  int objects = 0;
  int projectiles = 0;
  /// Differs between two censuses if anything has appeared or gone in between, however briefly.
  std::size_t fingerprint = 0;
};

}  // namespace support
