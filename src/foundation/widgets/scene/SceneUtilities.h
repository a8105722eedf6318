#pragma once

#include "foundation/Foundation.h"

namespace engine {
class Camera;
}

namespace foundation {

/// Turns its object at a steady rate.
class AutoRotate final : public Component {
 public:
  void SetSpeed(Vec3 speed) { _speed = speed; }

 private:
  void OnFrame() override;

  /// Degrees a second.
  Vec3 _speed{0};
  Space _space = Space::Self;

  REFLECT(AutoRotate, Component, _speed, _space, SetSpeed)
};

/// Keeps its object exactly where another is.
class HardFollow final : public Component {
 public:
  void SetTarget(GameObject* target) { _target = target; }

 private:
  void OnLateFrame() override;

  Ref<GameObject> _target;
  bool _followPosition = true;
  bool _followRotation = false;

  REFLECT(HardFollow, Component, _target, _followPosition, _followRotation)
};

/// Switches another object on and off with itself.
class MatchOnOff final : public Component {
  void OnEnable() override;
  void OnDisable() override;

  Ref<GameObject> _target;

  REFLECT(MatchOnOff, Component, _target)
};

/// Gives a camera, or else the main one, its depth-texture mode: once, as soon as there is one.
class DepthTextureModeChanger final : public Component {
  void OnEnable() override { Apply(); }
  void OnFrame() override { Apply(); }
  void Apply();

  Ref<Camera> _camera;
  int _mode = 0;
  bool _wasSet = false;

  REFLECT(DepthTextureModeChanger, Component, _camera, _mode)
};

}  // namespace foundation
