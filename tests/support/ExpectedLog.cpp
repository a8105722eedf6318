/*
 * Keeps the living expectations in one list, which `Sink` searches for a match before it treats a
 * message as unexpected.
 */
#include "support/ExpectedLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace support {
namespace {

std::vector<ExpectedLog*> expectations;

}  // namespace

ExpectedLog::ExpectedLog(std::string text) : _text(std::move(text)) { expectations.push_back(this); }

ExpectedLog::~ExpectedLog() {
  std::erase(expectations, this);
  if (_count == 0) ADD_FAILURE() << "nothing was logged that contains: " << _text;
}

void ExpectedLog::Sink(engine::Log::Level level, std::string_view message) {
  // The first match takes the message alone. Of two expectations with the same text, the older
  // gets every message and the younger fails.
  for (ExpectedLog* expected : expectations) {
    if (message.find(expected->_text) == std::string_view::npos) continue;
    ++expected->_count;
    return;
  }
  if (level == engine::Log::Level::Error) {
    ADD_FAILURE() << "logged error: " << message;
  } else if (level == engine::Log::Level::Warning) {
    fmt::print(stderr, "warning: {}\n", message);
  }
}

}  // namespace support
