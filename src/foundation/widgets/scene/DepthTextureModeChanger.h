#pragma once

#include "foundation/Foundation.h"

namespace engine {
class Camera;
}

namespace foundation {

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
