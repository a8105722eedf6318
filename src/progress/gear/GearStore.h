#pragma once

#include "progress/gear/GearInfo.h"

namespace progress {

/// The saved bag and loadout, read as pieces. A piece's place is its index in the bag, or the bitwise complement of
/// its loadout slot. An entry that cannot be read, or names no item, reads as an empty piece with a warning: it keeps
/// its place in the save, and nothing here overwrites it.
class GearStore {
 public:
  static bool IsWorn(int place) { return place < 0; }

  /// One piece for each gear type, in their order.
  static std::vector<GearInfo> ReadLoadout();
  static std::vector<GearInfo> ReadBag();
  static void Write(int place, const GearInfo& piece);

  /// Whatever was worn in that slot goes to the end of the bag.
  static void Equip(int bagIndex, int slot);
  static void Unequip(int slot);
  /// The places are distinct, and those from before any was removed.
  static void Remove(std::vector<int> places);
  /// Appends it to the bag and gives its place.
  static int Add(const GearInfo& piece);
};

}  // namespace progress
