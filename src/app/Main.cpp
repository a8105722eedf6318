/*
 * Runs the desktop game from the command line and turns every outcome into an exit code.
 * `Describe` ties the flags to an `Options`, parsing fills it in, and `main` picks `Play`, with a
 * save folder, or `Preview`, with a storage in memory. Both hand their storage to `Run`, which
 * creates the platform and the runtime, boots the game and stays in its loop until it ends.
 * Failures travel up as exceptions, except for a lack of memory during the game, which ends the
 * process on the spot.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>

#include "app/Boot.h"
#include "app/Seed.h"
#include "engine/core/Runtime.h"
#include "engine/store/MemoryStorage.h"
#include "engine/store/Preferences.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FolderStorage.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct Options {
  std::optional<std::string> saveFolder;
  std::optional<engine::IVec2> windowSize;
  // A new draw for each launch, unless `--seed` replaces it.
  std::uint64_t seed = std::random_device()();
  app::BootOptions boot;
};

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
  // The whole text has to be used up: "12" gives 12, while "12x", " 12", an empty text and a
  // number too large for the type give nothing.
  return failure == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

engine::IVec2 ParseSize(std::string_view text) {
  constexpr int kLeast = 100;
  constexpr int kMost = 8192;
  const auto cross = text.find('x');
  // A part that does not parse becomes 0, which the range check then refuses. "540x1080" gives 540
  // and 1080; "540" has no height and fails, as does "540x99", which is below 100.
  const int width = ParseWhole<int>(text.substr(0, cross)).value_or(0);
  const int height = cross == text.npos ? 0 : ParseWhole<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) >= kLeast && std::max(width, height) <= kMost) return {width, height};
  throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kLeast, kMost));
}

std::uint64_t ParseSeed(std::string_view text) {
  if (const auto seed = app::ParseSeed(text)) return *seed;
  throw CLI::ValidationError("--seed", fmt::format("expected {}", app::kSeedRule));
}

// The callbacks and bindings keep references to `options`, so it must live until parsing is over.
void Describe(CLI::App& command, Options& options) {
  command.set_version_flag("--version", "Treadfire " TREADFIRE_VERSION);
  command.add_option("--save-dir", options.saveFolder, "Where the save is kept (~/.local/share/treadfire)")
      ->type_name("DIR");
  command
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); },
          "The window's size (a phone's shape that fits the monitor)")
      ->type_name("WxH");
  command
      .add_option_function<std::string>(
          "--seed", [&](const std::string& text) { options.seed = ParseSeed(text); },
          "Makes every random draw repeatable")
      ->type_name("N");
  command.add_flag("--debug-menu", options.boot.hasDebugMenu, "Adds the testers' menu: F1, or a three-finger tap");
  command
      .add_option("--preview-stage", options.boot.previewStage,
                  "Shows a stage laid out along its road, to be dragged through; the save is left alone")
      ->type_name("N");
}

constexpr const char* kOutOfMemory = "treadfire: out of memory; the game stops, and the save is left as it was\n";

// The storage belongs to the caller and has to outlive this call, as the platform uses it
// throughout.
void Run(const Options& options, engine::Storage& storage) {
  platform::DesktopPlatform desktop(storage, options.windowSize);
  engine::Runtime runtime(desktop, options.seed);
  try {
    // The preferences are read before `Boot`, so they are in place for whatever it starts.
    engine::Preferences::Load();
    app::Boot(options.boot);
    desktop.Run(runtime);
  } catch (const std::bad_alloc&) {
    // What the game holds may be half changed, so it stops here, before quitting would save it. What was already
    // handed to the disk is whole, and is written.
    storage.Flush();
    std::fputs(kOutOfMemory, stderr);
    // `_Exit` runs no destructors and no exit handlers, so neither the runtime nor the platform
    // gets to act on the half-changed state. Returning or rethrowing would unwind through both.
    std::_Exit(kFailed);
  }
}

// `--save-dir` has no effect here: the selected stage is written to memory and is gone afterwards.
void Preview(const Options& options) {
  engine::MemoryStorage storage;
  Run(options, storage);
}

void Play(const Options& options) {
  // Declared before the storage that uses it, so it is destroyed after it.
  platform::Disk disk;
  platform::FolderStorage storage(options.saveFolder ? *options.saveFolder : platform::FolderStorage::DefaultFolder(),
                                  disk);
  Run(options, storage);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command("Treadfire, a one-finger arcade shooter. The mouse is the finger and Escape the back key.",
                   "treadfire");
  Options options;
  Describe(command, options);
  // The order of the handlers matters. `CLI::Success`, thrown for `--help` and `--version`, is
  // itself a `ParseError`, and all of them are `std::exception`s, so the narrower ones come first.
  try {
    command.parse(argc, argv);
    options.boot.previewStage ? Preview(options) : Play(options);
    return 0;
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const std::bad_alloc&) {
    // Reached when memory runs out outside the `try` in `Run`, such as while the platform or the
    // runtime is being made. No game has started by then, so ordinary unwinding will do.
    std::fputs(kOutOfMemory, stderr);
    return kFailed;
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "treadfire: {} (see --help)\n", mistake.what());
    // Also covers the `ValidationError`s thrown above: `--size 50x50` ends with 2, while a faulty
    // table ends with 1.
    return kBadUsage;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "treadfire: {}\n", failure.what());
    return kFailed;
  }
}
