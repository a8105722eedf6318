#include "engine/core/Recycler.h"

#include <new>
#include <utility>

#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(start, size) ((void)(start), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(start, size) ((void)(start), (void)(size))
#endif

namespace engine {
namespace {

/// Blocks come in powers of two from this size up. Larger ones are left to the heap.
constexpr std::size_t kSmallest = 16;
constexpr int kSizeCount = 12;
constexpr std::size_t kLargest = kSmallest << (kSizeCount - 1);
constexpr std::size_t kChunkSize = 256 * 1024;

/// The start of a free block or of a chunk.
struct Link {
  Link* next = nullptr;
};

/// The block that has been free the longest goes first, which gives the sanitizer time to catch a stale pointer.
struct Queue {
  Link* first = nullptr;
  Link* last = nullptr;
};

struct Stock {
  Queue free[kSizeCount];
  Link* chunks = nullptr;
  /// How much of the newest chunk is cut up.
  std::size_t used = kChunkSize;
  /// Chunks set aside by `Reserve`, not cut into yet.
  Link* spare = nullptr;
  std::size_t spareCount = 0;
};

Stock stock;

int SizeIndex(std::size_t size) {
  int index = 0;
  while (kSmallest << index < size) ++index;
  return index;
}

void* NewChunk() {
  if (!stock.spare) return ::operator new(kChunkSize);
  --stock.spareCount;
  return std::exchange(stock.spare, stock.spare->next);
}

void* Cut(std::size_t size) {
  if (stock.used + size > kChunkSize) {
    stock.chunks = new (NewChunk()) Link{stock.chunks};
    ASAN_POISON_MEMORY_REGION(stock.chunks + 1, kChunkSize - sizeof(Link));
    stock.used = kSmallest;
  }
  return reinterpret_cast<char*>(stock.chunks) + std::exchange(stock.used, stock.used + size);
}

/// The only way to touch a free block, which is otherwise poisoned.
Link* ExchangeNext(Link* block, Link* next) {
  ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Link));
  Link* old = std::exchange(block->next, next);
  ASAN_POISON_MEMORY_REGION(block, sizeof(Link));
  return old;
}

}  // namespace

void Recycler::Reserve(std::size_t bytes) {
  while ((kChunkSize - stock.used) + stock.spareCount * kChunkSize < bytes) {
    stock.spare = new (::operator new(kChunkSize)) Link{stock.spare};
    ++stock.spareCount;
  }
}

void* Recycler::Take(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  const int index = SizeIndex(size);
  Queue& queue = stock.free[index];
  void* block = queue.first ? std::exchange(queue.first, ExchangeNext(queue.first, nullptr)) : Cut(kSmallest << index);
  ASAN_UNPOISON_MEMORY_REGION(block, size);
  return block;
}

void Recycler::Give(void* block, std::size_t size) noexcept {
  if (size > kLargest) return ::operator delete(block);
  const int index = SizeIndex(size);
  Queue& queue = stock.free[index];
  ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Link));
  Link* link = new (block) Link;
  ASAN_POISON_MEMORY_REGION(block, kSmallest << index);
  if (queue.first) {
    ExchangeNext(queue.last, link);
  } else {
    queue.first = link;
  }
  queue.last = link;
}

}  // namespace engine
