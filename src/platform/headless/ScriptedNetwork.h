#pragma once

#include <vector>

#include "engine/core/Network.h"
#include "engine/core/Platform.h"

namespace platform {

/// A connection that does what a test says, on the device's stepped clock. A probe keeps the script it began with.
class ScriptedNetwork final : public engine::Network {
 public:
  explicit ScriptedNetwork(engine::Platform& device) : _device(device) {}

  bool IsReachable() override { return isReachable; }
  std::unique_ptr<engine::Probe> Ping(const std::string& address) override;
  std::unique_ptr<engine::Probe> Head(const std::string& url, double timeoutSeconds) override;

  bool isReachable = true;
  /// Whether the answer is a good one, and how long it takes.
  bool isSuccess = true;
  double answerSeconds = 0.05;
  /// The address of every ping and request so far.
  std::vector<std::string> probed;

 private:
  engine::Platform& _device;
};

}  // namespace platform
