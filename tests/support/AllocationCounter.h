#pragma once

#include <sanitizer/allocator_interface.h>

#include <stdexcept>

namespace support {

/// Counts what this thread has allocated since it was made. It needs the address sanitizer, so it is for tests only.
class AllocationCounter {
 public:
  AllocationCounter() {
    // The sanitizer has room for only a few hooks, and never gives one back.
    static const bool isHooked = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++_total; }, [](const volatile void*) {});
    if (!isHooked) throw std::runtime_error("cannot watch the allocator");
  }

  long Count() const { return _total - _start; }

 private:
  static inline thread_local long _total = 0;
  long _start = _total;
};

}  // namespace support
