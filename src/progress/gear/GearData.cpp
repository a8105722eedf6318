/*
 * Gives access to the gear types and grades of one asset, as views into its lists rather than
 * copies, so they must not outlive it.
 */
#include "progress/gear/GearData.h"

#include "foundation/helpers/ResourceHandler.h"

namespace progress {

REGISTER(GearData)

const GearData* GearData::GetFile() { return ResourceHandler<GearData>::GetItem({"Gear/GearData"}); }

std::span<const TypeData> GearData::GetTypes() {
  if (const GearData* file = GetFile()) return file->Types;
  return {};
}

std::span<const RarityData> GearData::GetRarities() {
  if (const GearData* file = GetFile()) return file->Rarities;
  return {};
}

int GearData::GetTypeIndex(std::string_view name) {
  const auto types = GetTypes();
  for (int i = 0; i < Count(types); ++i) {
    if (types[i].Name == name) return i;
  }
  // Also the answer for an empty list, so check that there are types before using it as an index.
  return 0;
}

}  // namespace progress
