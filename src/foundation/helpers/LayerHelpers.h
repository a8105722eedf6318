#pragma once

#include "foundation/Foundation.h"

namespace foundation {

/// The 32 object layers by name, and masks of them. A name that no layer has is layer -1, which stands for bit 31.
class LayerHelpers {
 public:
  using Mask = std::uint32_t;

  /// Empty for a layer without a name.
  static std::string_view GetLayerNameByID(int layerID);
  static int GetLayerIDByName(std::string_view layerName);

  static bool IsInLayerMask(const GameObject& object, Mask mask);
  static bool IsLayerInLayerMask(Mask mask, int layer);
  static bool IsLayerInLayerMask(Mask mask, std::string_view layerName);
  static Mask CombineLayerMasks(std::initializer_list<Mask> masks);
  static Mask CreateLayerMask(std::initializer_list<int> layers);
  static Mask CreateLayerMask(std::initializer_list<std::string_view> layerNames);
  static std::vector<std::string_view> GetAllLayers(Mask mask);

  static void SetLayer(GameObject& object, int layer);
  static void SetLayerRecursively(GameObject* object, int newLayer);
  static void SetLayerRecursively(GameObject* object, std::string_view newLayer);
  /// An object has one layer, so these replace it: by the named one, and by layer 0.
  static void AddLayer(GameObject& object, std::string_view layerName);
  static void RemoveLayer(GameObject& object);
};

}  // namespace foundation
