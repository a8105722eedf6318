#pragma once

#include <cstdint>

#include "engine/audio/AudioOutput.h"

namespace platform {

/// The default sound device, if there is one.
class Speaker final : public engine::AudioOutput {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker() override;

  /// Whether there is a sound device, also while it is let go for a pause.
  bool IsOpen() const { return _hasDevice; }
  void SetPaused(bool isPaused);

  int SampleRate() const override { return _sampleRate; }
  void SetFeed(engine::AudioFeed* feed) override;

 private:
  static void Pull(void* speaker, std::uint8_t* bytes, int size);
  void Open(int sampleRate, int allowedChanges);

  std::uint32_t _device = 0;
  bool _hasDevice = false;
  int _sampleRate = 0;
  engine::AudioFeed* _feed = nullptr;
};

}  // namespace platform
