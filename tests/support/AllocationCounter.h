#pragma once

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TREADFIRE_ALLOCATOR_HOOKS 1
#include <sanitizer/allocator_interface.h>
#endif

#include <stdexcept>

namespace support {

/// Counts what this thread has allocated since it was made: every allocation under a sanitizer, and only
/// those made through `new` in other builds. It is for tests only.
class AllocationCounter {
 public:
  AllocationCounter() {
#ifdef TREADFIRE_ALLOCATOR_HOOKS
    // The sanitizer has room for only a few hooks, and never gives one back.
    static const bool isHooked = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++Total(); }, [](const volatile void*) {});
    if (!isHooked) throw std::runtime_error("cannot watch the allocator");
#endif
  }

  long Count() const { return Total() - _start; }

  /// What this thread has allocated since it began.
  static long& Total() {
    static thread_local long total = 0;
    return total;
  }

 private:
  long _start = Total();
};

}  // namespace support
