/*
 * Serves the attribute and modifier tables from one loaded asset. The lists are views into that
 * asset, not copies, and become empty views when it is absent, so loops and searches over them
 * need no check of their own.
 */
#include "progress/gear/PlayerParametersData.h"

#include "foundation/helpers/ResourceHandler.h"

namespace progress {
namespace {

// Both tables share this search, since their entries are of one type. The pointer leads into the
// asset's own list.
const ParameterData* Find(std::span<const ParameterData> parameters, std::string_view id) {
  for (const ParameterData& parameter : parameters) {
    if (parameter.Id == id) return &parameter;
  }
  return nullptr;
}

}  // namespace

REGISTER(PlayerParametersData)

const PlayerParametersData* PlayerParametersData::GetFile() { return ResourceHandler<PlayerParametersData>::GetItem(); }

std::span<const PrimaryAttributeData> PlayerParametersData::GetPrimaryAttributes() {
  if (const PlayerParametersData* file = GetFile()) return file->PrimaryAttributes;
  return {};
}

std::span<const ModifierData> PlayerParametersData::GetModifiers() {
  if (const PlayerParametersData* file = GetFile()) return file->Modifiers;
  return {};
}

const PrimaryAttributeData* PlayerParametersData::FindPrimaryAttribute(std::string_view id) {
  return Find(GetPrimaryAttributes(), id);
}

const ModifierData* PlayerParametersData::FindModifier(std::string_view id) { return Find(GetModifiers(), id); }

}  // namespace progress
