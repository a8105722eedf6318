#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// Memory for the small things that come and go all the time, so that a frame need not go to the system's heap. What is
/// given back is kept for the next taker of that size and never returned. Like the heap it belongs to the process,
/// since a `Ref` may outlive the runtime; unlike the heap it is for the game's thread only.
class Recycler {
 public:
  static void* Take(std::size_t size);
  /// `size` is the one that the block was taken with.
  static void Give(void* block, std::size_t size) noexcept;
  /// Sets aside memory from the heap, so that at least this much can still be taken without going there. Called when
  /// a scene has loaded, since play itself should not wait for the heap; memory that is never cut costs no pages.
  static void Reserve(std::size_t bytes);
};

/// Base of a class whose instances live in the recycler.
struct Recycled {
  static void* operator new(std::size_t size) { return Recycler::Take(size); }
  static void operator delete(void* block, std::size_t size) noexcept { Recycler::Give(block, size); }
};

template <class T>
struct RecyclingAllocator {
  using value_type = T;

  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) {}

  T* allocate(std::size_t count) { return static_cast<T*>(Recycler::Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Recycler::Give(block, count * sizeof(T)); }
  bool operator==(const RecyclingAllocator&) const = default;
};

/// For a short list that is made, copied or grown in the middle of play.
template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

}  // namespace engine
