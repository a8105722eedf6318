/*
 * Keeps each enabled renderer in the list that Graphics sorts, and works out the flattened plane
 * it is drawn in and the depth it is sorted by.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER(SortingGroup)

void Renderer::OnEnable() {
  Graphics& graphics = Graphics::Self();
  // Given once and kept when the renderer is disabled and enabled again, so ties settle the same
  // way afterwards.
  if (_serial == 0) _serial = ++graphics._renderersCreated;
  _listed = Count(graphics._renderers);
  graphics._renderers.push_back(this);
  _groupFoundUnder = nullptr;
}

void Renderer::OnDisable() {
  auto& renderers = Graphics::Self()._renderers;
  // The last renderer takes the freed place and learns its new index, so removal needs no search.
  // The list's order may change, which the sort makes up for.
  renderers[_listed] = renderers.back();
  renderers[_listed]->_listed = _listed;
  renderers.pop_back();
}

Affine Renderer::Plane(const Pose& pose, bool isTurned) {
  Vec2 forward(0, 1);
  if (isTurned && pose.rotation != kNoRotation) {
    const Vec3 facing = pose.rotation * kForward;
    // Facing straight up or down leaves no level direction, and the plane then stays unturned.
    if (const Vec2 level = Normalized(Vec2(facing.x, facing.z)); level != Vec2(0)) forward = level;
  }
  return {Camera::Flatten(pose.position), Vec2(forward.y, -forward.x) * pose.scale.x, forward * pose.scale.z};
}

float Renderer::Depth() {
  if (_groupFoundUnder != Owner().Parent()) {
    _groupFoundUnder = Owner().Parent();
    const SortingGroup* group = Owner().GetInParents<SortingGroup>();
    _group = group ? &group->Owner() : nullptr;
  }
  const GameObject* group = _group;
  return (group ? *group : Owner()).DrawnPose().position.z;
}

}  // namespace engine
