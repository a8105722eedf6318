/*
 * Tries on enabling and then in each frame until a camera is found.
 */
#include "foundation/widgets/scene/DepthTextureModeChanger.h"

#include "engine/graphics/Camera.h"

namespace foundation {

REGISTER(DepthTextureModeChanger)

void DepthTextureModeChanger::Apply() {
  Camera* camera = _camera ? _camera.Get() : Camera::Main();
  if (_wasSet || !camera) return;
  camera->SetDepthTextureMode(_mode);
  // Set only after success, so that a missing camera is tried again.
  _wasSet = true;
}

}  // namespace foundation
