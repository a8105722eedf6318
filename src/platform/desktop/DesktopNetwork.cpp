/*
 * Tells whether the computer has a live link, and sends HEAD requests through curl, each on its
 * own thread. `Head` hands out a `WebProbe` that shares a future result and an abort flag with
 * that thread. Dropping the probe raises the flag, which curl's progress callback reads to end the
 * transfer.
 */
#include "platform/desktop/DesktopNetwork.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Math.h"
#include "platform/desktop/Ping.h"

namespace platform {

using namespace engine;

namespace {

using Answer = std::shared_future<Probe::Result>;
using AbortFlag = std::shared_ptr<std::atomic<bool>>;

constexpr long kMostRedirects = 5;

// A wait of zero seconds only asks for the state, so polling does not hold up a frame.
bool IsReady(const Answer& answer) { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

class WebProbe final : public Probe {
 public:
  WebProbe(Answer answer, AbortFlag isAborted) : _answer(std::move(answer)), _isAborted(std::move(isAborted)) {}
  // The thread holds the flag too, so it stays valid after the probe is gone.
  ~WebProbe() override { *_isAborted = true; }

  std::optional<Result> Poll() override { return IsReady(_answer) ? std::optional(_answer.get()) : std::nullopt; }

 private:
  Answer _answer;
  AbortFlag _isAborted;
};

// Any result but 0 makes curl abort the transfer.
int ShouldAbort(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<std::atomic<bool>*>(flag);
}

Probe::Result RequestHead(const std::string& url, double timeoutSeconds, const AbortFlag& isAborted) {
  const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
  CURL* request = handle.get();
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_NOBODY, 1L);
  // A status of 400 or above then counts as a failure, like a time-out or an abort.
  curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
  // Curl takes 0 as no time-out at all, so the least is 1 ms.
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, CeilToInt(timeoutSeconds * 1000))));
  // Curl must not use signals for its time-outs here, as requests run on several threads.
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // Otherwise a name server that does not answer outlasts the time-out.
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
  // Progress is off by default, and `ShouldAbort` would not be called.
  curl_easy_setopt(request, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(request, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
  curl_easy_setopt(request, CURLOPT_XFERINFODATA, isAborted.get());
  if (curl_easy_perform(request) != CURLE_OK) return {};
  curl_off_t microseconds = 0;
  curl_easy_getinfo(request, CURLINFO_TOTAL_TIME_T, &microseconds);
  return {true, static_cast<int>(microseconds / 1000)};
}

}  // namespace

DesktopNetwork::DesktopNetwork() { curl_global_init(CURL_GLOBAL_DEFAULT); }

DesktopNetwork::~DesktopNetwork() {
  // Curl may not be shut down while a request still uses it.
  for (const Answer& request : _requests) request.wait();
  curl_global_cleanup();
}

bool DesktopNetwork::IsReachable() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    // A running loopback link keeps both bits and so fails the comparison.
    const bool isLive = (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (isLive && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

std::unique_ptr<Probe> DesktopNetwork::Ping(const std::string& address) { return StartPing(address); }

std::unique_ptr<Probe> DesktopNetwork::Head(const std::string& url, double timeoutSeconds) {
  // Only finished requests are let go: dropping the last future of a running `std::async` task
  // would wait for it.
  std::erase_if(_requests, IsReady);
  const auto isAborted = std::make_shared<std::atomic<bool>>(false);
  _requests.push_back(std::async(std::launch::async, RequestHead, url, timeoutSeconds, isAborted));
  return std::make_unique<WebProbe>(_requests.back(), isAborted);
}

}  // namespace platform
