/*
 * Finds a parameter's value in the renderer's own override, then in the material, then in a
 * default, and turns scroll speeds into offsets within a tile.
 */
#include "engine/graphics/Material.h"

#include "engine/core/Time.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

/// Wraps in double precision, so that a pattern still moves smoothly after days.
float WithinTile(double travel) { return static_cast<float>(travel - std::floor(travel)); }

}  // namespace

REGISTER(Material)

float MaterialOverrides::Get(const Material* material, MaterialParameter parameter) const {
  if (const auto& value = _overrides[static_cast<int>(parameter)].value) return *value;
  if (const float* value = material ? material->parameters.Find(parameter) : nullptr) return *value;
  return parameter == MaterialParameter::ClipUvUp ? 1 : 0;
}

void MaterialOverrides::Set(const Material* material, MaterialParameter parameter, float value) {
  // Travel is read with the old speed and phase, before both are replaced. At time 10 with a
  // travel of 0.5, a new speed of 0.25 gets phase 0, as 0.25 * 10 again ends at 0.5.
  _overrides[static_cast<int>(parameter)] = {value, WithinTile(Travel(material, parameter) - value * Time::Now())};
}

float MaterialOverrides::Travel(const Material* material, MaterialParameter speed) const {
  return WithinTile(_overrides[static_cast<int>(speed)].phase + Get(material, speed) * Time::Now());
}

}  // namespace engine
