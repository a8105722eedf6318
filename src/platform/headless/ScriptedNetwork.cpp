/*
 * Hands out probes that answer after a scripted delay on the device's clock, with no real traffic.
 * The outcome is settled from the script when the probe is made; the probe only holds it back
 * until its time comes.
 */
#include "platform/headless/ScriptedNetwork.h"

#include <algorithm>
#include <limits>

namespace platform {

using namespace engine;

namespace {

class ScriptedProbe final : public Probe {
 public:
  ScriptedProbe(Platform& device, double seconds, Result result)
      : _device(device), _end(device.Seconds() + seconds), _result(result) {}

  std::optional<Result> Poll() override { return _device.Seconds() >= _end ? std::optional(_result) : std::nullopt; }

 private:
  Platform& _device;
  double _end;
  Result _result;
};

}  // namespace

std::unique_ptr<Probe> ScriptedNetwork::Ping(const std::string& address) {
  return Head(address, std::numeric_limits<double>::infinity());
}

std::unique_ptr<Probe> ScriptedNetwork::Head(const std::string& url, double timeoutSeconds) {
  probed.push_back(url);
  Probe::Result result;
  // With an answer after 0.25 s, a limit of 2 s gives 250 ms at 0.25 s; a limit of 0.1 s gives the
  // default result at 0.1 s.
  if (isReachable && isSuccess && answerSeconds <= timeoutSeconds) result = {true, TruncateToInt(answerSeconds * 1000)};
  return std::make_unique<ScriptedProbe>(_device, std::min(answerSeconds, timeoutSeconds), result);
}

}  // namespace platform
