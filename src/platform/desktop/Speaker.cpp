#include "platform/desktop/Speaker.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace platform {

Speaker::Speaker() {
  const SDL_AudioSpec wanted{
      .freq = 48000, .format = AUDIO_F32SYS, .channels = 2, .samples = 512, .callback = Pull, .userdata = this};
  SDL_AudioSpec given{};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!IsOpen()) engine::Log::Info("playing without sound: {}", SDL_GetError());
  _sampleRate = given.freq;
  SetPaused(false);
}

Speaker::~Speaker() {
  if (IsOpen()) SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetPaused(bool isPaused) {
  if (IsOpen()) SDL_PauseAudioDevice(_device, isPaused);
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
