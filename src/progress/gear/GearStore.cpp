/*
 * Moves pieces between two saved collections of JSON texts: a bag ordered by index and a loadout
 * keyed by the name of the gear type. Reads parse each text and check its item, while equipping
 * and unequipping move the raw text, so even an unreadable entry survives the move unchanged.
 */
#include "progress/gear/GearStore.h"

#include "progress/gamedata/GameData.h"
#include "progress/gear/GearData.h"
#include "progress/gear/ItemData.h"

namespace progress {
namespace {

const std::string& KeyOf(int slot) { return GearData::GetFile()->Types.at(slot).Name; }

GearInfo Read(const std::string& text) {
  const std::optional<GearInfo> piece = GearInfo::FromJson(text);
  if (piece && ItemData::GetItem(piece->Id)) return *piece;
  Log::Warning("A saved piece of gear is passed over, since it {}: {}", piece ? "names no item" : "cannot be read",
               text);
  return {};
}

}  // namespace

std::vector<GearInfo> GearStore::ReadLoadout() {
  const auto& loadout = GameData::GetGearLoadout();
  std::vector<GearInfo> pieces;
  for (const TypeData& type : GearData::GetTypes()) {
    pieces.push_back(loadout.HasKey(type.Name) ? Read(loadout[type.Name]) : GearInfo{});
  }
  return pieces;
}

std::vector<GearInfo> GearStore::ReadBag() {
  std::vector<GearInfo> pieces;
  // An entry that fails still yields an empty piece, so that indices in the result match those in
  // the save.
  for (const std::string& text : GameData::GetGearBag()) pieces.push_back(Read(text));
  return pieces;
}

void GearStore::Write(int place, const GearInfo& piece) {
  // Slot 0 is place -1 and slot 2 is place -3; the complement keeps slot 0 apart from bag index 0.
  if (IsWorn(place)) return GameData::GetGearLoadout().Set(KeyOf(~place), piece.ToJson());
  GameData::GetGearBag().Set(place, piece.ToJson());
}

void GearStore::Equip(int bagIndex, int slot) {
  auto& bag = GameData::GetGearBag();
  const std::string text = bag[bagIndex];
  // The worn piece is appended, so the index stays valid until the removal below. With A and B in
  // the bag and C worn, equipping index 0 leaves B, C.
  Unequip(slot);
  GameData::GetGearLoadout().Set(KeyOf(slot), text);
  bag.RemoveAt(bagIndex);
}

void GearStore::Unequip(int slot) {
  auto& loadout = GameData::GetGearLoadout();
  if (!loadout.HasKey(KeyOf(slot))) return;
  GameData::GetGearBag().Add(loadout[KeyOf(slot)]);
  loadout.Remove(KeyOf(slot));
}

void GearStore::Remove(std::vector<int> places) {
  // From the back, so that no removal moves a piece that is still to go.
  std::sort(places.rbegin(), places.rend());
  // Worn places are negative and come last; they are removed by key, so they shift nothing in the
  // bag.
  for (const int place : places) {
    if (IsWorn(place)) {
      GameData::GetGearLoadout().Remove(KeyOf(~place));
    } else {
      GameData::GetGearBag().RemoveAt(place);
    }
  }
}

int GearStore::Add(const GearInfo& piece) {
  auto& bag = GameData::GetGearBag();
  bag.Add(piece.ToJson());
  return bag.Count() - 1;
}

}  // namespace progress
