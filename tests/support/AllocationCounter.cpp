#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

// Without a sanitizer's hook, the program's own `new` counts. The others that the library has call this one.
#ifndef TREADFIRE_ALLOCATOR_HOOKS
void* operator new(std::size_t size) {
  ++support::AllocationCounter::Total();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#endif
