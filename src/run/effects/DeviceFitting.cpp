// Components that fit the field and the interface to the screen.

#include "engine/core/Display.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "run/Run.h"

namespace run {
namespace {

/// Devices are recognised by their exact height in pixels.
template <class T>
T ForThisScreen(T shortPhone, T otherPhone, T tablet) {
  constexpr int kShortPhones[] = {960, 1134, 1136, 1334, 1920, 2208};
  constexpr int kTablets[] = {1024, 2048, 2160, 2224, 2266, 2360, 2388, 2732};
  const int height = RoundToInt(Display::Height());
  return Contains(kShortPhones, height) ? shortPhone : Contains(kTablets, height) ? tablet : otherPhone;
}

}  // namespace

/// Shows as much of the field's length as its lens asks for, and more on a screen so narrow that the road would be cut.
/// It follows the window as that is resized.
class CameraRig final : public Component {
 public:
  void SetLensSize(float halfHeight) {
    _lensSize = halfHeight;
    Fit();
  }

 private:
  void OnEnable() override { Fit(); }
  void OnFrame() override { Fit(); }
  void Fit() { _camera->SetSize(std::max(_lensSize, _minWidth / 2 / _camera->Aspect())); }

  Ref<Camera> _camera;
  float _lensSize = 5;
  float _minWidth = 0;

  REFLECT(CameraRig, Component, _camera, _lensSize, _minWidth)
};

class DeviceOrtoCameraAdjuster final : public Component {
 public:
  Event<> Initialized;

  void UpdateScreenScaler() {
    if (_virtualCamera) _virtualCamera->SetLensSize(ForThisScreen(_iphone8, _otherIphones, _ipad));
  }

 private:
  void OnStart() override {
    UpdateScreenScaler();
    Initialized();
  }

  Ref<CameraRig> _virtualCamera;
  float _iphone8 = 4;
  float _otherIphones = 5;
  float _ipad = 5;

  REFLECT(DeviceOrtoCameraAdjuster, Component, Initialized, _virtualCamera, _iphone8, _otherIphones, _ipad,
          UpdateScreenScaler)
};

class DeviceResolutionAdjuster final : public Component {
 public:
  void UpdateScreenScaler() {
    if (!canvasScaler) return;
    const int width = ForThisScreen(_iphone8, _otherIphones, _ipad);
    canvasScaler->SetReferenceResolution({width, canvasScaler->ReferenceResolution().y});
  }

 private:
  void OnStart() override { UpdateScreenScaler(); }

  Ref<CanvasScaler> canvasScaler;
  int _iphone8 = 1109;
  int _otherIphones = 1030;
  int _ipad = 1530;

  REFLECT(DeviceResolutionAdjuster, Component, canvasScaler, _iphone8, _otherIphones, _ipad, UpdateScreenScaler)
};

REGISTER(CameraRig)
REGISTER(DeviceOrtoCameraAdjuster)
REGISTER(DeviceResolutionAdjuster)

}  // namespace run
