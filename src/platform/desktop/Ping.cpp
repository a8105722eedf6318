/*
 * Times a round trip to a host without blocking the caller. The constructor sends the request, and
 * Poll, called as often as the caller likes, checks whether an outcome is in. Finish stores the
 * result and closes the socket together, so Poll must look at the stored result first and repeats
 * it from then on.
 */
#include "platform/desktop/Ping.h"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>

#include <chrono>

#include "platform/desktop/Descriptor.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

class Ping final : public engine::Probe {
 public:
  explicit Ping(const std::string& address) {
    // Numeric only, so a host name fails at once instead of starting a lookup that could block.
    const addrinfo numeric{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), "53", &numeric, &found) != 0) {
      _result = Result();
      return;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> host(found, freeaddrinfo);
    // EINPROGRESS means that a TCP connection is still being made, which Poll will see through.
    if (const int error = Send(*host); error != 0 && error != EINPROGRESS) Finish(error);
  }

  std::optional<Result> Poll() override {
    if (_result) return _result;
    // An echo's answer makes the socket readable, while a TCP connection that has succeeded or
    // failed makes it writable.
    pollfd answer{.fd = _socket->Number(), .events = static_cast<short>(_isEcho ? POLLIN : POLLOUT)};
    if (poll(&answer, 1, 0) <= 0) return std::nullopt;
    int error = 0;
    socklen_t size = sizeof error;
    Finish(getsockopt(answer.fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno);
    return _result;
  }

 private:
  /// Returns an `errno`, or 0.
  int Send(const addrinfo& host) {
    constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
    const bool isV6 = host.ai_family == AF_INET6;
    _isEcho =
        _socket.emplace(socket(host.ai_family, SOCK_DGRAM | kFlags, isV6 ? +IPPROTO_ICMPV6 : +IPPROTO_ICMP)).IsOpen();
    if (!_isEcho) _socket.emplace(socket(host.ai_family, SOCK_STREAM | kFlags, 0));
    // On a datagram socket this sends nothing and only sets the peer, so that send needs no
    // address.
    if (connect(_socket->Number(), host.ai_addr, host.ai_addrlen) != 0) return errno;
    // The system fills in the identifier and the checksum.
    const std::uint8_t request[8] = {static_cast<std::uint8_t>(isV6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO)};
    return _isEcho && send(_socket->Number(), request, sizeof request, 0) < 0 ? errno : 0;
  }

  void Finish(int error) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - _start);
    // A refusal after 42 ms gives {true, 42} over TCP, but counts as a failure for an echo.
    const bool isAnswered = error == 0 || (!_isEcho && error == ECONNREFUSED);
    _result = isAnswered ? Result{true, static_cast<int>(elapsed.count())} : Result();
    _socket.reset();
  }

  Clock::time_point _start = Clock::now();
  std::optional<Descriptor> _socket;
  bool _isEcho = false;
  std::optional<Result> _result;
};

}  // namespace

std::unique_ptr<engine::Probe> StartPing(const std::string& address) { return std::make_unique<Ping>(address); }

}  // namespace platform
