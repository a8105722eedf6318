#pragma once

#include "engine/core/Network.h"

namespace platform {

/// An ICMP echo to a numeric IPv4 or IPv6 address. Where the system keeps those from ordinary programs, it knocks on
/// the host's name-service port instead: being let in and being turned away are both answers.
std::unique_ptr<engine::Probe> StartPing(const std::string& address);

}  // namespace platform
