#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A ping or a web request under way. Dropping it aborts it.
class Probe {
 public:
  struct Result {
    /// The ping was answered, or the request was, with no error status.
    bool isSuccess = false;
    /// Negative unless it succeeded.
    int roundTripMilliseconds = -1;
  };

  virtual ~Probe() = default;

  /// Nothing while it is under way; from then on always the same. To be asked once a frame.
  virtual std::optional<Result> Poll() = 0;
};

/// The device's connection. No call waits for it.
class Network {
 public:
  virtual ~Network() = default;

  /// Whether the device is on a network of any kind.
  virtual bool IsReachable() = 0;
  /// `address` is numeric. A ping that nobody answers never ends; where the device cannot ping, it fails at once.
  virtual std::unique_ptr<Probe> Ping(const std::string& address) = 0;
  /// A HEAD request, which fails if it has no answer within the time-out.
  virtual std::unique_ptr<Probe> Head(const std::string& url, double timeoutSeconds) = 0;
};

}  // namespace engine
