#pragma once

#include <span>

#include "foundation/Foundation.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

/// Widgets that join the interface to the world. Each uses the main camera unless it is given one.
namespace foundation {

/// Gives its canvas a camera to face, as soon as there is one, and then switches itself off.
class FindCanvasCamera final : public Component {
 public:
  Camera* WorldCamera() const { return _worldCamera; }

 private:
  void OnCreate() override { OnFrame(); }
  void OnFrame() override;

  Ref<Camera> _worldCamera;
};

/// Turns its object along the line of sight of the camera that the `FindCanvasCamera` beside it has found.
class CanvasCameraLookAt final : public Component {
  void OnCreate() override { _canvas = Owner().Get<FindCanvasCamera>(); }
  void OnFrame() override;

  Ref<FindCanvasCamera> _canvas;
  bool _ignoreX = false;
  bool _ignoreY = false;

  REFLECT(CanvasCameraLookAt, Component, _ignoreX, _ignoreY)
};

/// Fits a rectangle, whose parent fills the screen, around points of the world.
class MatchCanvasToBounds final : public Component {
 public:
  void FocusByBounds(std::span<const Vec3> corners);

 private:
  Ref<Camera> _camera;
  Ref<RectTransform> _parentTransform;
  Vec2 _offset{0};
  Vec2 _minSize{250};

  REFLECT(MatchCanvasToBounds, Component, _camera, _parentTransform, _offset, _minSize)
};

/// Places an object of the world where a point of the screen shows it, `_distance` below the camera.
class ScreenAnchor final : public Component {
 public:
  enum class AnchorType { None, Center, Top, Bottom, Left, Right, TopRight, TopLeft, BottomRight, BottomLeft, Target };
  enum class UpdateType { Start, Update };

 private:
  void OnCreate() override { FindCamera(); }
  void OnStart() override { Place(); }
  void OnFrame() override;
  bool FindCamera();
  void Place();

  Ref<Camera> _camera;
  float _distance = 10;
  UpdateType _updateType = UpdateType::Start;
  AnchorType _anchorType = AnchorType::None;
  Ref<RectTransform> _target;

  REFLECT(ScreenAnchor, Component, _camera, _distance, _updateType, _anchorType, _target)
};
REFLECT_ENUM(ScreenAnchor::AnchorType, None, Center, Top, Bottom, Left, Right, TopRight, TopLeft, BottomRight,
             BottomLeft, Target)
REFLECT_ENUM(ScreenAnchor::UpdateType, Start, Update)

}  // namespace foundation
