/*
 * Forwards network checks to the page's object and wraps each web request in a probe, which is
 * polled until the page has put a number on it. A ping gets the default result at once.
 */
#include "platform/web/BrowserNetwork.h"

#include "engine/core/Log.h"

namespace platform {

using namespace engine;
using emscripten::val;

namespace {

class FailedProbe final : public Probe {
 public:
  std::optional<Result> Poll() override { return Result{}; }
};

class Request final : public Probe {
 public:
  explicit Request(val request) : _request(std::move(request)) {}
  // Dropping the probe aborts its request, whether or not an answer was read.
  ~Request() override { _request.call<void>("abort"); }

  std::optional<Result> Poll() override {
    const val answer = _request["milliseconds"];
    if (answer.isUndefined()) return std::nullopt;
    const int milliseconds = answer.as<int>();
    // The sign carries the outcome: 120 is a success after 120 ms, while -1 is a failure that
    // keeps -1 as its time.
    return Result{milliseconds >= 0, milliseconds};
  }

 private:
  val _request;
};

}  // namespace

bool BrowserNetwork::IsReachable() { return _network.call<bool>("isReachable"); }

std::unique_ptr<Probe> BrowserNetwork::Ping(const std::string& address) {
  Log::Warning("a browser cannot ping {}; check the connection with a web request instead", address);
  return std::make_unique<FailedProbe>();
}

std::unique_ptr<Probe> BrowserNetwork::Head(const std::string& url, double timeoutSeconds) {
  return std::make_unique<Request>(_network.call<val>("head", url, timeoutSeconds));
}

}  // namespace platform
