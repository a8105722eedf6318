#pragma once

#include <future>
#include <vector>

#include "engine/core/Network.h"

namespace platform {

/// The computer's connection. Each web request has a thread of its own, since looking up a name and loading the
/// certificates would both hold up a frame. Probes must be dropped before this is.
class DesktopNetwork final : public engine::Network {
 public:
  DesktopNetwork();
  ~DesktopNetwork() override;

  bool IsReachable() override;
  std::unique_ptr<engine::Probe> Ping(const std::string& address) override;
  std::unique_ptr<engine::Probe> Head(const std::string& url, double timeoutSeconds) override;

 private:
  /// Kept here as well as in the probes, so that dropping a probe never waits for its thread.
  std::vector<std::shared_future<engine::Probe::Result>> _requests;
};

}  // namespace platform
