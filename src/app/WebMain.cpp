#include <emscripten/bind.h>

#include "app/Boot.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "platform/web/Inspect.h"
#include "platform/web/WebPlatform.h"

namespace {

using emscripten::val;

/// The game as the page holds it. Deleting it saves.
class Game {
 public:
  Game(val page, std::uint32_t seed, bool hasDebugMenu) : _web(std::move(page)), _runtime(_web, seed) {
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
      .constructor<val, std::uint32_t, bool>()
      .function("frame", &Game::Frame)
      .function("frameRateCap", &Game::FrameRateCap)
      .function("mix", &Game::Mix)
      .function("inspect", &Game::Inspect);
}
