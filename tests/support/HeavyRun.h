#pragma once

#include "support/Run.h"

namespace support {

/// A run under way with more going on than a player could bring about: four weapons with every upgrade of theirs, a
/// frenzy that never ends and a hero who cannot die.
class HeavyRun final : public RunDriver {
 public:
  explicit HeavyRun(Setup setup);

 private:
  void Arm();

  engine::Object _listener;
};

}  // namespace support
