/*
 * Checks that memory blocks are handed out apart and reused without the heap, and that a callback
 * lets go of what it captured.
 */
#include <gtest/gtest.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif

#include <cstring>

#include "engine/core/Callback.h"
#include "support/AllocationCounter.h"

namespace {

using namespace engine;

TEST(Recycler, BlocksAreApartAndAlignedAndComeRoundAgainWithoutTheHeap) {
  constexpr std::size_t kSizes[] = {1, 16, 17, 100, 4096, 30000};
  std::vector<std::string_view> blocks;
  // Reserving 120 places up front keeps the vector itself from allocating in the counted rounds.
  blocks.reserve(std::size(kSizes) * 20);
  const auto takeAndGive = [&] {
    blocks.clear();
    for (char mark = 0; blocks.size() < blocks.capacity(); ++mark) {
      const std::size_t size = kSizes[blocks.size() % std::size(kSizes)];
      blocks.emplace_back(static_cast<char*>(std::memset(Recycler::Take(size), mark, size)), size);
    }
    for (char mark = 0; const std::string_view block : blocks) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.data()) % alignof(std::max_align_t), 0u);
      // Marks are checked once all blocks are filled, so an overlap shows as a foreign byte.
      EXPECT_EQ(block.find_first_not_of(mark++), block.npos);
      Recycler::Give(const_cast<char*>(block.data()), block.size());
#if __has_feature(address_sanitizer)
      EXPECT_TRUE(__asan_address_is_poisoned(block.data()));
#endif
    }
  };
  // This round may draw on the heap; the ten counted ones must live on the blocks it gave back.
  takeAndGive();
  const support::AllocationCounter allocations;
  for (int i = 0; i < 10; ++i) takeAndGive();
  EXPECT_EQ(allocations.Count(), 0);
}

TEST(Callback, AnEmptyOneDoesNothingAndAFullOneReleasesWhatItHolds) {
  Callback<>()();
  Callback<>(std::function<void()>{})();

  const auto total = std::make_shared<int>(0);
  Callback<int> add = [total](int amount) { *total += amount; };
  add(3);
  // Clearing destroys the lambda with its share of total, so the count falls to 1 and add(4)
  // changes nothing.
  add = nullptr;
  add(4);
  EXPECT_EQ(*total, 3);
  EXPECT_EQ(total.use_count(), 1);
}

}  // namespace
