#pragma once

#include <map>

#include "engine/core/Platform.h"
#include "engine/store/MemoryStorage.h"
#include "platform/headless/OffscreenGl.h"
#include "platform/headless/ScriptedNetwork.h"
#include "platform/shared/AssetFolder.h"

namespace platform {

/// A device with no window, on which nothing happens unless a test makes it happen.
class HeadlessPlatform final : public engine::Platform {
 public:
  HeadlessPlatform();

  /// Moves the steady clock and the calendar on together.
  void Advance(double seconds) { _seconds += seconds; }
  void SetLocalTime(engine::DateTime time);
  void SetCulture(engine::Culture culture) { _culture = std::move(culture); }
  /// The margins are those of a notch and a home bar.
  void SetScreen(engine::IVec2 size, int topMargin = 0, int bottomMargin = 0);
  void SetSurface(const engine::Surface& surface) { _surface = surface; }
  /// Frames are drawn only while this is on. GL is started for the first of them and stays current from then on.
  void SetDrawing(bool isOn) { _isDrawing = isOn; }
  /// The last frame that was drawn.
  engine::Picture ReadScreen() const { return _gl.value().Read(); }
  void Send(engine::PlatformEvent event) { _events.push_back(std::move(event)); }
  /// Adds a content file, or stands in for a real one.
  void SetAsset(const std::string& path, std::string bytes) { _extraAssets[path] = std::move(bytes); }
  /// There is no sound device unless a test lends one before the runtime starts.
  void SetAudio(engine::AudioOutput* audio) { _audio = audio; }
  bool IsTextInputOn() const { return _isTextInputOn; }

  double Seconds() override { return _seconds; }
  engine::DateTime LocalTime() override;
  engine::Culture CurrentCulture() override { return _culture; }
  void PollEvents(std::vector<engine::PlatformEvent>& events) override;
  void SetTextInput(bool isOn) override { _isTextInputOn = isOn; }
  engine::Surface CurrentSurface() override { return _surface; }
  bool BeginDrawing() override;
  void Present() override {}
  engine::AudioOutput* Audio() override { return _audio; }
  void PlayHaptic(const engine::Haptic& haptic) override { haptics.push_back(haptic); }
  engine::Storage& UserStorage() override { return realStorage ? *realStorage : storage; }
  engine::Network& Connection() override { return realNetwork ? *realNetwork : network; }
  void OpenAddress(const std::string& url) override { openedAddresses.push_back(url); }
  std::optional<std::string> ReadAsset(std::string_view path) override;
  std::vector<std::string> ListAssets(std::string_view folder) override;

  engine::MemoryStorage storage;
  /// Takes the memory's place while it is set, such as files on a disk that outlive the process.
  engine::Storage* realStorage = nullptr;
  ScriptedNetwork network{*this};
  /// Takes the scripted one's place while it is set.
  engine::Network* realNetwork = nullptr;
  /// What the game has played and opened so far.
  std::vector<engine::Haptic> haptics;
  std::vector<std::string> openedAddresses;

 private:
  double _seconds = 0;
  engine::DateTime _calendar{2026, 3, 10, 12};
  double _calendarSetAt = 0;
  engine::Culture _culture;
  engine::Surface _surface;
  std::vector<engine::PlatformEvent> _events;
  bool _isTextInputOn = false;
  bool _isDrawing = false;
  std::optional<OffscreenGl> _gl;
  engine::AudioOutput* _audio = nullptr;
  AssetFolder _assets = AssetFolder::BesideProgram();
  std::map<std::string, std::string, std::less<>> _extraAssets;
};

}  // namespace platform
