/*
 * Maps layer numbers to names through a short table, and builds, joins and tests 32-bit masks of
 * them. The overloads that take names look up the number first and then work as the others do.
 * Masks and objects both keep only the low five bits of a layer number, so an unknown name leads
 * to the same layer in each.
 */
#include "foundation/helpers/LayerHelpers.h"

namespace foundation {
namespace {

constexpr std::pair<int, std::string_view> kNamedLayers[] = {
    {0, "Default"}, {7, "Enemies"}, {9, "MapBounds"}, {10, "Gates"}, {11, "MapBoundsSides"}};

// Shifting by a negative count or by 32 and more is undefined, so the count is wrapped: -1 becomes
// 31 and 32 becomes 0.
LayerHelpers::Mask Bit(int layer) { return 1u << (layer & 31); }

}  // namespace

std::string_view LayerHelpers::GetLayerNameByID(int layerID) {
  for (const auto& [layer, name] : kNamedLayers) {
    if (layer == layerID) return name;
  }
  return {};
}

int LayerHelpers::GetLayerIDByName(std::string_view layerName) {
  for (const auto& [layer, name] : kNamedLayers) {
    if (name == layerName) return layer;
  }
  return -1;
}

bool LayerHelpers::IsInLayerMask(const GameObject& object, Mask mask) {
  return IsLayerInLayerMask(mask, object.Layer());
}
bool LayerHelpers::IsLayerInLayerMask(Mask mask, int layer) { return (mask & Bit(layer)) != 0; }
bool LayerHelpers::IsLayerInLayerMask(Mask mask, std::string_view layerName) {
  return IsLayerInLayerMask(mask, GetLayerIDByName(layerName));
}

LayerHelpers::Mask LayerHelpers::CombineLayerMasks(std::initializer_list<Mask> masks) {
  Mask combined = 0;
  for (const Mask mask : masks) combined |= mask;
  return combined;
}

LayerHelpers::Mask LayerHelpers::CreateLayerMask(std::initializer_list<int> layers) {
  // Layers 7 and 9 give 128 | 512 = 640. A layer listed twice changes nothing, and an empty list
  // gives 0, which matches no layer.
  Mask mask = 0;
  for (const int layer : layers) mask |= Bit(layer);
  return mask;
}

LayerHelpers::Mask LayerHelpers::CreateLayerMask(std::initializer_list<std::string_view> layerNames) {
  Mask mask = 0;
  for (const std::string_view name : layerNames) mask |= Bit(GetLayerIDByName(name));
  return mask;
}

std::vector<std::string_view> LayerHelpers::GetAllLayers(Mask mask) {
  std::vector<std::string_view> names;
  // Goes by the table, so set bits without a name are passed over: bits 7 and 8 together give only
  // "Enemies".
  for (const auto& [layer, name] : kNamedLayers) {
    if (IsLayerInLayerMask(mask, layer)) names.push_back(name);
  }
  return names;
}

// Wraps as `Bit` does, so a mask built from the same number matches the object.
void LayerHelpers::SetLayer(GameObject& object, int layer) { object.SetLayer(layer & 31); }

void LayerHelpers::SetLayerRecursively(GameObject* object, int newLayer) {
  if (!object) return;
  SetLayer(*object, newLayer);
  for (GameObject* child : object->Children()) SetLayerRecursively(child, newLayer);
}

void LayerHelpers::SetLayerRecursively(GameObject* object, std::string_view newLayer) {
  // The name is looked up once here, not again for each child.
  SetLayerRecursively(object, GetLayerIDByName(newLayer));
}

void LayerHelpers::AddLayer(GameObject& object, std::string_view layerName) {
  SetLayer(object, GetLayerIDByName(layerName));
}
void LayerHelpers::RemoveLayer(GameObject& object) { SetLayer(object, 0); }

}  // namespace foundation
