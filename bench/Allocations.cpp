/*
 * Replaces the global `operator new` and `operator delete` with ones over `malloc` and `free`,
 * counting each request, failed ones included.
 */
#include "bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // `malloc(0)` may return null, which would pass for a lack of memory.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

std::int64_t bench::AllocationCount() { return allocations; }
