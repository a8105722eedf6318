#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Affine.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks straight down on the field, centred on its object's x and z; its own height and rotation do not matter. Height
/// is sheared up the screen, so that stacks read as columns.
class Camera final : public Component {
 public:
  static constexpr float kShear = 0.7f;

  /// Of the enabled cameras, the one that was enabled last; null if there is none. It is the one that is drawn.
  static Camera* Main();
  /// Where a point or step of the world lies in the picture, in world units.
  static Vec2 Flatten(Vec3 world) { return {world.x, world.z + kShear * world.y}; }

  /// Half the height of the view, in world units.
  float Size() const { return _size; }
  void SetSize(float size) { _size = size; }
  /// The view's width over its height.
  float Aspect() const;
  Color Background() const { return _background; }
  /// Which depth pictures the scene has asked for, as flags. Drawing is sorted, not depth-tested, so it makes none.
  int DepthTextureMode() const { return _depthTextureMode; }
  void SetDepthTextureMode(int mode) { _depthTextureMode = mode; }

  Vec2 WorldToScreen(Vec3 world) const;
  /// The point at that height which is drawn there.
  Vec3 ScreenToWorld(Vec2 screen, float height = 0) const;
  /// Viewport points run from 0 to 1 across the screen.
  Vec2 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec2 viewport, float height = 0) const;

  /// From flattened points to a screen of that size, as drawn in this frame.
  Affine View(Vec2 screenSize) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _size = 5;
  Color _background = kBlack;
  int _depthTextureMode = 0;

  REFLECT(Camera, Component, _size, _background, SetSize)
};

}  // namespace engine
