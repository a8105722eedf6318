/*
 * Formats each message and hands it to one sink shared by the whole program, which is standard
 * error until SetSink replaces it.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

void WriteToStandardError(Log::Level level, std::string_view message) {
  const char* prefix = level == Log::Level::Error ? "error: " : level == Log::Level::Warning ? "warning: " : "";
  // A string_view need not end in a zero, so its length is passed along.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink currentSink = WriteToStandardError;

}  // namespace

void Log::SetSink(Sink sink) { currentSink = sink; }

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  currentSink(level, fmt::vformat(format, args));
}

}  // namespace engine
