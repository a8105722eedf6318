#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/Meters.h"
#include "engine/graphics/Graphics.h"
#include "foundation/app/LevelLoader.h"
#include "support/Game.h"

namespace {

using namespace engine;
using foundation::LevelLoader;

/// `bench/window`, running. With no display it draws off screen, in software.
class WindowedGame {
 public:
  explicit WindowedGame(std::string_view arguments = "") : _output(nullptr, pclose) {
    setenv("TREADFIRE_BENCH_FOLDER", std::filesystem::read_symlink("/proc/self/exe").parent_path().c_str(), true);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    _output.reset(
        popen(fmt::format(R"(exec "$TREADFIRE_BENCH_FOLDER/treadfire_window_bench" {})", arguments).c_str(), "r"));
  }

  std::string NextLine() {
    char line[64];
    if (!_output || !std::fgets(line, sizeof line, _output.get())) throw std::runtime_error("the game ended early");
    return line;
  }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _output;
};

/// By the clock, from before the process exists.
void Startup(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    WindowedGame game;
    game.NextLine();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(Startup)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The game's own share of that, without the system's libraries and graphics driver.
void HeadlessStartup(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    support::Game game;
    game.Until("the title", [&] { return game.IsShown("TitleScreen/Start"); });
    Graphics::BuildFrame();
  }
}
BENCHMARK(HeadlessStartup)->Name("Startup/headless")->Iterations(5)->Unit(benchmark::kMillisecond);

void HiddenWindow(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    WindowedGame game("3");
    game.NextLine();
    state.counters["% of a processor"] = 100 * std::stod(game.NextLine());
  }
}
BENCHMARK(HiddenWindow)->Iterations(1)->Unit(benchmark::kSecond);

/// The processor time of every frame of a switch; the waiting for its fades takes none.
double TimeSwitch(support::Game& game, int scene) {
  const double start = bench::ThreadSeconds();
  LevelLoader::LoadLevel(scene);
  game.Until("the switch", [] {
    Graphics::BuildFrame();
    return !LevelLoader::IsLoading();
  });
  return bench::ThreadSeconds() - start;
}

/// The slower way of the two, on the first visit to a run, when none of its content has been read yet.
void SceneSwitch(benchmark::State& state) {
  std::vector<double> toRun, toMenu;
  for ([[maybe_unused]] auto iteration : state) {
    support::Game game;
    game.EnterMenu();
    game.WaitForFade();
    toRun.push_back(TimeSwitch(game, foundation::kGameScene));
    toMenu.push_back(TimeSwitch(game, foundation::kMenuScene));
    state.SetIterationTime(std::max(toRun.back(), toMenu.back()));
  }
  state.counters = {{"to run ms", 1000 * bench::Percentile(toRun, 0.5)},
                    {"to menu ms", 1000 * bench::Percentile(toMenu, 0.5)}};
}
BENCHMARK(SceneSwitch)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
