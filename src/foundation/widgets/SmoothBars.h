#pragma once

#include "foundation/Foundation.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace foundation {

/// Base of the bars that move towards a target at a steady speed and stop exactly on it.
class SmoothBar : public Component {
 protected:
  float Step(float shown) const;

  /// Per second.
  float _fillSpeed = 1;
  float _startFill = 0;
  float _fillTarget = 0;

  REFLECT(SmoothBar, Component, _fillSpeed, _startFill)
};

class SmoothImageFill final : public SmoothBar {
 public:
  void SetTarget(float fill) { _fillTarget = Clamp01(fill); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Image> _image;

  REFLECT(SmoothImageFill, SmoothBar, _image, SetTarget)
};

class SmoothSlider final : public SmoothBar {
 public:
  void SetTarget(float fill);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Slider> _slider;

  REFLECT(SmoothSlider, SmoothBar, _slider, SetTarget)
};

}  // namespace foundation
