#pragma once

#include <emscripten/val.h>

#include "engine/core/Platform.h"
#include "platform/web/BrowserNetwork.h"
#include "platform/web/BrowserSpeaker.h"
#include "platform/web/BrowserStorage.h"

namespace platform {

/// A web page, most likely on a phone. The page owns the loop and everything that is the browser's; this is the
/// engine's view of the object that `page/main.js` hands over.
class WebPlatform final : public engine::Platform {
 public:
  /// Takes over the canvas and sends the log to the console.
  explicit WebPlatform(emscripten::val page);

  BrowserSpeaker& Speaker() { return _speaker; }

  double Seconds() override;
  engine::DateTime LocalTime() override;
  engine::Culture CurrentCulture() override { return _culture; }
  engine::DeviceFamily Family() override;
  void PollEvents(std::vector<engine::PlatformEvent>& events) override;
  void SetTextInput(bool isOn) override;
  engine::Surface CurrentSurface() override;
  bool BeginDrawing() override;
  void Present() override {}
  engine::AudioOutput* Audio() override { return &_speaker; }
  void PlayHaptic(const engine::Haptic& haptic) override;
  engine::Storage& UserStorage() override { return _storage; }
  /// The page has a notice of its own.
  engine::Network& Connection() override { return _network; }
  void OpenAddress(const std::string& url) override;
  std::optional<std::string> ReadAsset(std::string_view path) override;
  std::vector<std::string> ListAssets(std::string_view folder) override;

 private:
  emscripten::val _page;
  /// Kept, since every frame asks them.
  emscripten::val _loop;
  emscripten::val _screen;
  engine::Surface _surface;
  engine::Culture _culture;
  BrowserStorage _storage;
  BrowserNetwork _network;
  BrowserSpeaker _speaker;
};

}  // namespace platform
