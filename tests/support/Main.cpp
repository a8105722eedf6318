#include <gtest/gtest.h>

#include "support/ExpectedLog.h"

// The leak checker keeps its own record of each thread's dynamic thread storage, and once the software GL driver has
// been loaded it can misread that record at exit and crash. The storage is taken from the heap and stays reachable
// from the thread itself, so the checker sees everything that it holds without the record.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::Log::SetSink(support::ExpectedLog::Sink);
  return RUN_ALL_TESTS();
}
