#pragma once

#include <cstdint>

#include "engine/graphics/Affine.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// From back to front. Among `Things` and among `Labels`, what is nearer (lower z) covers what is further, and order
/// and then height settle ties. In the other layers order comes first. `Labels`, where texts go unless told otherwise,
/// lies over shots, particles and whatever flies across the field, so that a number stays readable under them.
enum class SortingLayer { Background, Ground, Shadows, Things, Effects, Labels, Top };
REFLECT_ENUM(SortingLayer, Background, Ground, Shadows, Things, Effects, Labels, Top)

/// The renderers on and under its object sort as if they all stood at that object's z, so nothing slips between them.
class SortingGroup final : public Component {
  REFLECT(SortingGroup, Component)
};

/// Base of what the camera shows. It is drawn while it is active and enabled.
class Renderer : public Component {
 public:
  SortingLayer Layer() const { return _sortingLayer; }
  void SetLayer(SortingLayer layer) { _sortingLayer = layer; }
  /// Higher is in front; within a 16-bit range.
  int Order() const { return _order; }

 protected:
  explicit Renderer(SortingLayer layer = SortingLayer::Things) : _sortingLayer(layer) {}

  void OnEnable() override;
  void OnDisable() override;

  /// A pose's x-z plane, flattened: turned by its yaw alone, or not at all.
  static Affine Plane(const Pose& pose, bool isTurned = true);

 private:
  friend class Graphics;

  /// `view` takes flattened world points to the screen.
  virtual void Draw(DrawList& list, const Affine& view) const = 0;
  /// The z by which it is sorted.
  float Depth();

  SortingLayer _sortingLayer;
  int _order = 0;

  int _listed = -1;
  /// Settles the last ties, so that nothing flickers.
  std::uint32_t _serial = 0;
  Ref<GameObject> _group;
  /// The parent that it had when its group was looked up.
  const GameObject* _groupFoundUnder = nullptr;

  REFLECT(Renderer, Component, _sortingLayer, _order)
};

}  // namespace engine
