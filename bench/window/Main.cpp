// The desktop game, in a process of its own so that its launch can be timed. It writes a line once the title has been
// drawn, then hides its window for that many seconds and writes the share of a processor that it used meanwhile.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "app/Boot.h"
#include "engine/scene/Scenes.h"
#include "engine/store/MemoryStorage.h"
#include "menu/startup/Screen_Title.h"
#include "platform/desktop/DesktopPlatform.h"

namespace {

using namespace engine;

constexpr double kPatienceSeconds = 20;

bool IsTitleOpen() {
  const auto* title = Scenes::FindComponent<menu::Screen_Title>();
  return title && title->IsOpen();
}

Uint32 SendQuit(Uint32, void*) {
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  MemoryStorage storage;
  platform::DesktopPlatform desktop(storage, IVec2(540, 1080));
  Runtime runtime(desktop, 1);
  app::Boot({});
  for (const double deadline = desktop.Seconds() + kPatienceSeconds; !IsTitleOpen(); runtime.Frame()) {
    if (desktop.Seconds() > deadline) return 1;
  }
  glFinish();
  std::puts("title");
  std::fflush(stdout);
  if (argc < 2) return 0;

  SDL_Event hide{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  SDL_PushEvent(&hide);
  runtime.Frame();
  SDL_AddTimer(std::stoi(argv[1]) * 1000, SendQuit, nullptr);
  const double start = desktop.Seconds();
  const std::clock_t usedBefore = std::clock();
  desktop.Run(runtime);
  std::printf("%f\n", static_cast<double>(std::clock() - usedBefore) / CLOCKS_PER_SEC / (desktop.Seconds() - start));
}
