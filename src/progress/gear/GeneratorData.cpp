/*
 * Looks up generators by id among the loaded assets and draws a rarity by weight. The position of
 * a weight is the rarity it stands for.
 */
#include "progress/gear/GeneratorData.h"

#include "foundation/helpers/BetterRandom.h"
#include "foundation/helpers/ResourceHandler.h"
#include "progress/gear/GearData.h"

namespace progress {

REGISTER(GeneratorData)

const std::vector<const GeneratorData*>& GeneratorData::GetFiles() {
  return ResourcesHandler<GeneratorData>::GetItems({"Gear/Generators"});
}

const GeneratorData* GeneratorData::GetItem(std::string_view generatorId) {
  for (const GeneratorData* generator : GetFiles()) {
    if (generator->Id == generatorId) return generator;
  }
  return nullptr;
}

int GeneratorData::GenerateRarity() const { return BetterRandom::Weights(Chances); }

void GeneratorData::Reset() {
  Id.clear();
  Name.clear();
  Icon = nullptr;
  // One zero for each rarity keeps the weights lined up with the rarity table.
  Chances.assign(GearData::GetRarities().size(), 0);
}

}  // namespace progress
