#pragma once

#include <fmt/core.h>

#include <exception>
#include <new>
#include <string_view>

namespace engine {

/// The log goes to standard error. An error is a fault in code or content: in a test, one that was not expected fails
/// it. What the world can do to a sound game (a damaged save, no network) is a warning.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = void (*)(Level level, std::string_view message);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }

  /// Sends the log elsewhere. It outlives every runtime, so that starting and stopping can be logged too.
  static void SetSink(Sink sink);

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

/// Runs `action`; an exception ends it and is logged, and the caller goes on. Running out of memory is the one failure
/// let through, as every part would fail by it in turn: it ends the game. The same holds wherever game code is run.
template <class Action>
void Shielded(std::string_view what, Action&& action) {
  try {
    action();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& failure) {
    Log::Error("{} failed: {}", what, failure.what());
  }
}

}  // namespace engine
