#include <emscripten/bind.h>

#include <random>

#include "app/Boot.h"
#include "app/Seed.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "platform/web/Inspect.h"
#include "platform/web/WebPlatform.h"

namespace {

using emscripten::val;

/// The seed in the page's address, or a random one if it has none or one that is no seed.
std::uint64_t SeedOf(const val& text) {
  if (text.isString()) {
    const auto given = text.as<std::string>();
    if (const auto seed = app::ParseSeed(given)) return *seed;
    engine::Log::Warning("?seed={} is not {}, so the run's seed is random", given, app::kSeedRule);
  }
  return std::random_device()();
}

/// The game as the page holds it. Deleting it saves.
class Game {
 public:
  /// `seed` is the text of the address's seed, or null.
  Game(val page, const val& seed, bool hasDebugMenu) : _web(std::move(page)), _runtime(_web, SeedOf(seed)) {
    app::Boot({.hasDebugMenu = hasDebugMenu});
  }

  /// False once the game has quit.
  bool Frame() {
    _runtime.Frame();
    return !engine::Runtime::IsQuitting();
  }

  int FrameRateCap() const { return engine::Time::FrameRateCap(); }

  val Mix(int frames) {
    const auto samples = _web.Speaker().Mix(frames);
    return val(emscripten::typed_memory_view(samples.size(), samples.data()));
  }

  val Inspect(const std::string& name) const { return platform::Inspect(name); }

 private:
  platform::WebPlatform _web;
  engine::Runtime _runtime;
};

}  // namespace

EMSCRIPTEN_BINDINGS(treadfire) {
  emscripten::class_<Game>("Game")
      .constructor<val, val, bool>()
      .function("frame", &Game::Frame)
      .function("frameRateCap", &Game::FrameRateCap)
      .function("mix", &Game::Mix)
      .function("inspect", &Game::Inspect);
}
