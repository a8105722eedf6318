#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

class Collider;

/// The live colliders in flat arrays. The field is cut into strips one unit wide along each axis, wrapping round, and
/// each strip has a bit for every collider that reaches into it. Shapes are brought up to date only when asked for.
class ColliderIndex {
 public:
  struct Entry {
    Collider* collider = nullptr;
    Shape shape;
    /// The upright rectangle around the shape, as its lowest x and z and the negatives of its highest.
    Vec4 bounds{0};
    std::uint32_t layerBit = 0;
    bool hasMoved = false;
    /// A bit for each strip that it is listed in, along x and along z.
    std::uint64_t strips[2] = {0, 0};
  };

  int Add(Collider& collider);
  void Remove(int slot);
  void MarkMoved(int slot) {
    if (!std::exchange(_entries[slot].hasMoved, true)) _moved.push_back(slot);
  }

  /// The entries on these layers whose upright rectangles meet this one, in the order of their slots. The list is good
  /// until the next call.
  const std::vector<const Entry*>& Near(Vec2 low, Vec2 high, std::uint32_t layerMask);

 private:
  /// For 64 slots: by axis and strip, which of them reach into it.
  using Block = std::array<std::array<std::uint64_t, 64>, 2>;

  void Refresh();
  void List(int slot, int axis, std::uint64_t strips);

  std::vector<Entry> _entries;
  std::vector<Block> _blocks;
  std::vector<int> _free;
  std::vector<int> _moved;
  std::vector<const Entry*> _near;
  /// For each block, which entries lie in the strips of a query: first along x, then along z.
  std::vector<std::uint64_t> _gathered;
};

}  // namespace engine
