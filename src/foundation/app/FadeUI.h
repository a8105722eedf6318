#pragma once

#include "foundation/Foundation.h"

namespace engine {
class Image;
}

namespace foundation {

/// The cover over a scene switch: to fade in is to cover the screen. It is on exactly while its image is enabled, and
/// then it also stops touches. Without the component every call does nothing.
class FadeUI : public Component {
 public:
  enum class FadeType { None, Alpha, Poisition_Up, Poisition_Down, CustomTransition };

  /// A new fade does not stop one that is running; the last to end has its way.
  static void FadeIn(bool fast);
  static void FadeOut(bool fast);
  static Routine WaitForFade();
  static bool IsOn();
  static bool IsFading();
  static float GetFadeTime();

 protected:
  virtual void CustomFadeIn(bool /*fast*/) {}
  virtual void CustomFadeOut(bool /*fast*/) {}
  /// Both are given how much of the screen is covered.
  virtual void CustomFadeInFlow(float /*t*/) {}
  virtual void CustomFadeOutFlow(float /*t*/) {}

 private:
  static FadeUI* LookUp();
  void Begin(bool isIn, bool fast);
  Routine Fade(bool isIn);
  void Cover(float share);
  void SetOn(bool isOn);

  Ref<Image> _image;
  FadeType _fadeType = FadeType::None;
  float _time = 1;
  bool _isFading = false;

  REFLECT(FadeUI, Component, _image, _fadeType, _time)
};
REFLECT_ENUM(FadeUI::FadeType, None, Alpha, Poisition_Up, Poisition_Down, CustomTransition)

}  // namespace foundation
