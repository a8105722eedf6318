#pragma once

#include "engine/core/Platform.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/Speaker.h"
#include "platform/desktop/Window.h"
#include "platform/shared/AssetFolder.h"

namespace engine {
class Runtime;
}

namespace platform {

/// A computer with a window and a mouse. It has no notch and does not vibrate.
class DesktopPlatform final : public engine::Platform {
 public:
  /// Throws, with a line for the player, if the window cannot be opened.
  DesktopPlatform(engine::Storage& storage, std::optional<engine::IVec2> windowSize);

  /// Runs frames until the game quits, and sleeps while the window is hidden.
  void Run(engine::Runtime& runtime);

  double Seconds() override;
  engine::DateTime LocalTime() override;
  engine::Culture CurrentCulture() override { return _culture; }
  void PollEvents(std::vector<engine::PlatformEvent>& events) override;
  void SetTextInput(bool isOn) override;
  engine::Surface CurrentSurface() override;
  bool BeginDrawing() override { return true; }
  void Present() override { _window.Swap(); }
  engine::AudioOutput* Audio() override { return _speaker.IsOpen() ? &_speaker : nullptr; }
  void PlayHaptic(const engine::Haptic&) override {}
  engine::Storage& UserStorage() override { return _storage; }
  engine::Network& Connection() override { return _network; }
  void OpenAddress(const std::string& url) override;
  std::optional<std::string> ReadAsset(std::string_view path) override { return _assets.Read(path); }
  std::vector<std::string> ListAssets(std::string_view folder) override { return _assets.List(folder); }

 private:
  engine::Storage& _storage;
  engine::Culture _culture;
  AssetFolder _assets = AssetFolder::BesideProgram();
  Window _window;
  Speaker _speaker;
  DesktopNetwork _network;
};

}  // namespace platform
