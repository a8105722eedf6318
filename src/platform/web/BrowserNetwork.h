/*
 * Ties the engine's network interface to an object that the page supplies. Reachability and web
 * requests go through that handle; a ping gets its answer without it.
 */
#pragma once

#include <emscripten/val.h>

#include "engine/core/Network.h"

namespace platform {

/// The browser's connection (`page/network.js`). A page cannot ping.
class BrowserNetwork final : public engine::Network {
 public:
  explicit BrowserNetwork(emscripten::val network) : _network(std::move(network)) {}

  bool IsReachable() override;
  std::unique_ptr<engine::Probe> Ping(const std::string& address) override;
  std::unique_ptr<engine::Probe> Head(const std::string& url, double timeoutSeconds) override;

 private:
  emscripten::val _network;
};

}  // namespace platform
