#pragma once

#include <string>

#include "engine/core/Log.h"

namespace support {

/// While it lives, an error or warning that contains the text is expected, and the test fails if none comes. Any other
/// error fails the test.
class ExpectedLog {
 public:
  explicit ExpectedLog(std::string text);
  ExpectedLog(const ExpectedLog&) = delete;
  ~ExpectedLog();

  int Count() const { return _count; }

  static void Sink(engine::Log::Level level, std::string_view message);

 private:
  std::string _text;
  int _count = 0;
};

}  // namespace support
