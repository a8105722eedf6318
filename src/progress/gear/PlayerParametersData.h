#pragma once

#include "engine/graphics/Sprite.h"
#include "progress/Progress.h"

namespace progress {

struct ParameterData {
  std::string Id;
  std::string Name;
  const Sprite* Icon = nullptr;

  REFLECT_RECORD(ParameterData, Id, Name, Icon)
};
using PrimaryAttributeData = ParameterData;
using ModifierData = ParameterData;

/// What gear and the level-gated skill tree can raise. Ids are unique within each list.
class PlayerParametersData final : public DataAsset {
 public:
  /// Null if there is none; the two lists are then empty.
  static const PlayerParametersData* GetFile();
  static std::span<const PrimaryAttributeData> GetPrimaryAttributes();
  static std::span<const ModifierData> GetModifiers();
  /// Null for an id that is not listed.
  static const PrimaryAttributeData* FindPrimaryAttribute(std::string_view id);
  static const ModifierData* FindModifier(std::string_view id);

  /// In the order of every list of attributes, on screen and in the items.
  std::vector<PrimaryAttributeData> PrimaryAttributes;
  std::vector<ModifierData> Modifiers;

  REFLECT(PlayerParametersData, DataAsset, PrimaryAttributes, Modifiers)
};

}  // namespace progress
