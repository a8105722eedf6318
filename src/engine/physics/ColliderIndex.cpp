#include "engine/physics/ColliderIndex.h"

#include "engine/physics/Collider.h"

namespace engine {
namespace {

constexpr std::uint64_t kAllStrips = ~std::uint64_t{0};
constexpr float kSlack = 1e-3f;

std::uint64_t StripsBetween(float low, float high) {
  // The shift makes both ends positive, so that truncating is flooring. Anything further out, or NaN, is everywhere.
  constexpr float kShift = 65536;
  if (!(low > -kShift && high < kShift && high - low < 62)) return kAllStrips;
  const auto first = static_cast<unsigned>(low + kShift);
  const std::uint64_t run = (std::uint64_t{2} << (static_cast<unsigned>(high + kShift) - first)) - 1;
  return __builtin_rotateleft64(run, first % 64);
}

template <class Visit>
void ForEachBit(std::uint64_t bits, Visit visit) {
  for (; bits != 0; bits &= bits - 1) visit(__builtin_ctzll(bits));
}

}  // namespace

int ColliderIndex::Add(Collider& collider) {
  if (_free.empty()) {
    _free.push_back(static_cast<int>(_entries.size()));
    _entries.emplace_back();
    _blocks.resize((_entries.size() + 63) / 64);
  }
  const int slot = _free.back();
  _free.pop_back();
  _entries[slot].collider = &collider;
  MarkMoved(slot);
  return slot;
}

void ColliderIndex::Remove(int slot) {
  for (const int axis : {0, 1}) List(slot, axis, 0);
  _entries[slot].collider = nullptr;
  _free.push_back(slot);
}

void ColliderIndex::List(int slot, int axis, std::uint64_t strips) {
  const std::uint64_t changed = std::exchange(_entries[slot].strips[axis], strips) ^ strips;
  ForEachBit(changed, [&](int strip) { _blocks[slot / 64][axis][strip] ^= std::uint64_t{1} << slot % 64; });
}

void ColliderIndex::Refresh() {
  // In two passes, since reading a shape just after it was written would wait for the writing to end.
  for (const int slot : _moved) {
    Entry& entry = _entries[slot];
    entry.hasMoved = false;
    if (entry.collider) entry.collider->Trace(entry.shape);
  }
  for (const int slot : _moved) {
    Entry& entry = _entries[slot];
    if (!entry.collider) continue;
    entry.layerBit = 1u << (entry.collider->Owner().Layer() & 31);
    // A little wider than the shape, so that rounding never leaves out one that a query would touch.
    const Vec2 reach = entry.shape.Reach() + kSlack;
    const Vec2 low = entry.shape.center - reach;
    const Vec2 high = entry.shape.center + reach;
    entry.bounds = {low, -high};
    List(slot, 0, StripsBetween(low.x, high.x));
    List(slot, 1, StripsBetween(low.y, high.y));
  }
  _moved.clear();
}

const std::vector<const ColliderIndex::Entry*>& ColliderIndex::Near(Vec2 low, Vec2 high, std::uint32_t layerMask) {
  Refresh();
  _near.clear();
  // Strip by strip, each gathering its share of every block, so that the loops run the same way for each query.
  const std::size_t blocks = _blocks.size();
  _gathered.assign(2 * blocks, 0);
  std::uint64_t* const inColumns = _gathered.data();
  std::uint64_t* const inRows = inColumns + blocks;
  ForEachBit(StripsBetween(low.x, high.x), [&](int strip) {
    for (std::size_t block = 0; block < blocks; ++block) inColumns[block] |= _blocks[block][0][strip];
  });
  ForEachBit(StripsBetween(low.y, high.y), [&](int strip) {
    for (std::size_t block = 0; block < blocks; ++block) inRows[block] |= _blocks[block][1][strip];
  });
  // Two rectangles meet where neither begins past the other's end.
  const Vec4 ends(high, -low);
  for (std::size_t block = 0; block < blocks; ++block) {
    ForEachBit(inColumns[block] & inRows[block], [&](int bit) {
      const Entry& entry = _entries[block * 64 + bit];
      // The strips wrap round and are wider than most shapes, so most of what they list lies elsewhere. The four sides
      // are weighed at once, without a branch for each, since the processor cannot foresee how they turn out.
      const Vec4 past = entry.bounds - ends;
      if (std::max(std::max(past.x, past.y), std::max(past.z, past.w)) > 0 || (entry.layerBit & layerMask) == 0) return;
      // A collider is switched off a moment after its object, when the hooks reach it.
      if (entry.collider->Owner().IsActive()) _near.push_back(&entry);
    });
  }
  return _near;
}

}  // namespace engine
