#include "platform/desktop/DesktopPlatform.h"

#include <SDL2/SDL.h>
#include <langinfo.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <ctime>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/WindowEvents.h"

namespace platform {

using namespace engine;

namespace {

/// A hidden game wakes this often, to see whether it is shown again. SDL's own wait spins on some video drivers.
constexpr std::chrono::milliseconds kHiddenSleep(100);

/// Set by a signal to end the game; read between frames.
volatile std::sig_atomic_t isEndAsked = 0;

/// SDL turns SIGINT and SIGTERM into a quit, which saves first. A closed terminal and the quit key end the game the
/// same way, instead of at once.
void AskToEndOnHangUpAndQuitKey() {
  struct sigaction action {};
  action.sa_handler = [](int) { isEndAsked = 1; };
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

Culture UsersCulture() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return {};
  Culture culture{nl_langinfo_l(THOUSEP, locale), nl_langinfo_l(RADIXCHAR, locale)};
  freelocale(locale);
  if (culture.groupSeparator.empty()) culture.groupSeparator = culture.decimalSeparator == "," ? "." : ",";
  // Beyond ASCII these are thin spaces and the like, which the font does not have.
  if (culture.groupSeparator.size() > 1) culture.groupSeparator = " ";
  return culture;
}

}  // namespace

DesktopPlatform::DesktopPlatform(Storage& storage, std::optional<IVec2> windowSize)
    : _storage(storage), _culture(UsersCulture()), _window(windowSize) {
  AskToEndOnHangUpAndQuitKey();
}

void DesktopPlatform::Run(Runtime& runtime) {
  FramePacer pacer;
  for (runtime.Frame(); !Runtime::IsQuitting(); runtime.Frame()) {
    if (Runtime::IsHidden()) {
      std::this_thread::sleep_for(kHiddenSleep);
    } else {
      const double wait = pacer.SecondsToWait(Seconds(), Time::FrameRateCap(), _window.RefreshRate());
      std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  }
}

double DesktopPlatform::Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime DesktopPlatform::LocalTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int>(now.tv_nsec / 1'000'000)};
}

void DesktopPlatform::PollEvents(std::vector<PlatformEvent>& events) {
  using Kind = PlatformEvent::Kind;
  for (SDL_Event raw; SDL_PollEvent(&raw);) {
    auto event = Translate(raw, _window.Size(), _window.SizeInPixels());
    if (!event) continue;
    if (event->kind == Kind::Hidden || event->kind == Kind::Shown) _speaker.SetPaused(event->kind == Kind::Hidden);
    events.push_back(std::move(*event));
  }
  if (isEndAsked) events.push_back({Kind::Quit});
}

void DesktopPlatform::SetTextInput(bool isOn) { isOn ? SDL_StartTextInput() : SDL_StopTextInput(); }

Surface DesktopPlatform::CurrentSurface() {
  const IVec2 size = glm::max(_window.SizeInPixels(), 1);
  return {size, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}};
}

void DesktopPlatform::OpenAddress(const std::string& url) {
  // The system's opener would as readily run a local file.
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Log::Warning("\"{}\" is neither a web nor a mail address", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("cannot open {}: {}", url, SDL_GetError());
  }
}

}  // namespace platform
