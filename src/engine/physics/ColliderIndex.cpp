#include "engine/physics/ColliderIndex.h"

#include "engine/physics/Collider.h"

namespace engine {
namespace {

constexpr std::uint64_t kAllStrips = ~std::uint64_t{0};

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
  for (const int slot : _moved) {
    Entry& entry = _entries[slot];
    entry.hasMoved = false;
    if (!entry.collider) continue;
    entry.shape = entry.collider->WorldShape();
    entry.layerBit = 1u << (entry.collider->Owner().Layer() & 31);
    const Vec2 reach = entry.shape.Reach();
    List(slot, 0, StripsBetween(entry.shape.center.x - reach.x, entry.shape.center.x + reach.x));
    List(slot, 1, StripsBetween(entry.shape.center.y - reach.y, entry.shape.center.y + reach.y));
  }
  _moved.clear();
}

const std::vector<const ColliderIndex::Entry*>& ColliderIndex::Near(Vec2 low, Vec2 high, std::uint32_t layerMask) {
  Refresh();
  _near.clear();
  const std::uint64_t columns = StripsBetween(low.x, high.x);
  const std::uint64_t rows = StripsBetween(low.y, high.y);
  for (std::size_t block = 0; block < _blocks.size(); ++block) {
    std::uint64_t inColumns = 0;
    std::uint64_t inRows = 0;
    ForEachBit(columns, [&](int strip) { inColumns |= _blocks[block][0][strip]; });
    ForEachBit(rows, [&](int strip) { inRows |= _blocks[block][1][strip]; });
    ForEachBit(inColumns & inRows, [&](int bit) {
      const Entry& entry = _entries[block * 64 + bit];
      // A collider is switched off a moment after its object, when the hooks reach it.
      if ((entry.layerBit & layerMask) != 0 && entry.collider->Owner().IsActive()) _near.push_back(&entry);
    });
  }
  return _near;
}

}  // namespace engine
