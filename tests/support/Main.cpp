#include <gtest/gtest.h>

#include "support/ExpectedLog.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::Log::SetSink(support::ExpectedLog::Sink);
  return RUN_ALL_TESTS();
}
