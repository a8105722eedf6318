#include "platform/desktop/Speaker.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

Speaker::Speaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) Open(48000, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  _hasDevice = _device != 0;
  if (!_hasDevice) engine::Log::Info("playing without sound: {}", SDL_GetError());
}

Speaker::~Speaker() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Open(int sampleRate, int allowedChanges) {
  const SDL_AudioSpec wanted{
      .freq = sampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 512, .callback = Pull, .userdata = this};
  SDL_AudioSpec given{};
  _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, allowedChanges);
  if (_device == 0) return;
  _sampleRate = given.freq;
  SDL_PauseAudioDevice(_device, 0);
}

// A paused device still wakes its thread for every buffer, so a hidden game lets go of it altogether.
void Speaker::SetPaused(bool isPaused) {
  if (!_hasDevice || isPaused == (_device == 0)) return;
  if (isPaused) {
    SDL_CloseAudioDevice(std::exchange(_device, 0));
    return;
  }
  // The mixer keeps its rate, which the device converts from if it must.
  Open(_sampleRate, 0);
  if (_device == 0) engine::Log::Warning("the sound did not come back: {}", SDL_GetError());
}

void Speaker::SetFeed(engine::AudioFeed* feed) {
  SDL_LockAudioDevice(_device);
  _feed = feed;
  SDL_UnlockAudioDevice(_device);
}

void Speaker::Pull(void* speaker, std::uint8_t* bytes, int size) {
  const std::span samples(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float));
  if (engine::AudioFeed* feed = static_cast<Speaker*>(speaker)->_feed) {
    feed->Fill(samples);
  } else {
    std::fill(samples.begin(), samples.end(), 0.0f);
  }
}

}  // namespace platform
