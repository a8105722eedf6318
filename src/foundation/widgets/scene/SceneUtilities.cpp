/*
 * Holds small components that each act on one object or camera from their own engine callbacks and
 * share no state.
 */
#include "foundation/widgets/scene/SceneUtilities.h"

#include "engine/graphics/Camera.h"

namespace foundation {

REGISTER(AutoRotate)
REGISTER(HardFollow)
REGISTER(MatchOnOff)
REGISTER(DepthTextureModeChanger)

void AutoRotate::OnFrame() { Owner().Rotate(_speed * Time::Delta(), _space); }

// Position and rotation are copied separately, each under its own flag.
void HardFollow::OnLateFrame() {
  if (!_target) return;
  if (_followPosition) Owner().SetPosition(_target->Position());
  if (_followRotation) Owner().SetRotation(_target->Rotation());
}

void MatchOnOff::OnEnable() {
  if (_target) _target->SetActive(true);
}

void MatchOnOff::OnDisable() {
  if (_target) _target->SetActive(false);
}

// Called on enabling and in every frame; `_wasSet` makes later calls do nothing, so a mode is not
// applied twice.
void DepthTextureModeChanger::Apply() {
  Camera* camera = _camera ? _camera.Get() : Camera::Main();
  if (_wasSet || !camera) return;
  camera->SetDepthTextureMode(_mode);
  _wasSet = true;
}

}  // namespace foundation
