/*
 * Covers or uncovers the screen, at once or over time. `Begin` decides which: a timed fade starts
 * a routine that moves the cover each frame, and a fast one sets the end state directly. The
 * queries read the component's state through a slot, which the first fade fills by a search.
 */
#include "foundation/app/FadeUI.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/helpers/BetterTimer.h"

namespace foundation {
namespace {

/// Empty until the first fade.
Ref<FadeUI>& Instance() { return Runtime::Slot<Ref<FadeUI>>(); }

}  // namespace

REGISTER(FadeUI)

FadeUI* FadeUI::LookUp() {
  if (!Instance()) Instance() = Scenes::FindComponent<FadeUI>();
  return Instance();
}

void FadeUI::FadeIn(bool fast) {
  if (FadeUI* fade = LookUp()) fade->Begin(true, fast);
}

void FadeUI::FadeOut(bool fast) {
  if (FadeUI* fade = LookUp()) fade->Begin(false, fast);
}

Routine FadeUI::WaitForFade() {
  co_await Until([] { return !IsFading(); });
}

bool FadeUI::IsOn() { return Instance() && Instance()->_image->IsEnabled(); }
bool FadeUI::IsFading() { return Instance() && Instance()->_isFading; }
float FadeUI::GetFadeTime() { return Instance() ? Instance()->_time : 0; }

void FadeUI::Begin(bool isIn, bool fast) {
  _isFading = !fast && _fadeType != FadeType::None && _time > 0;
  if (_fadeType == FadeType::CustomTransition) isIn ? CustomFadeIn(!_isFading) : CustomFadeOut(!_isFading);
  // A fade out needs the image on as well until it ends, and `Fade` then turns it off.
  SetOn(isIn || _isFading);
  if (_isFading) {
    StartRoutine(this, Fade(isIn));
  } else {
    Cover(isIn ? 1 : 0);
  }
}

Routine FadeUI::Fade(bool isIn) {
  for (float t = 0; t < _time;) {
    t += BetterTimer::DeltaTime();
    // With a time of 1, after 0.25 s a fade in gives 0.25 and a fade out 0.75. The last frame may
    // pass the end; the cover is clamped, but the custom hooks get the raw value.
    const float covered = isIn ? t / _time : 1 - t / _time;
    Cover(Clamp01(covered));
    if (_fadeType == FadeType::CustomTransition) isIn ? CustomFadeInFlow(covered) : CustomFadeOutFlow(covered);
    co_await NextFrame();
  }
  SetOn(isIn);
  _isFading = false;
}

void FadeUI::Cover(float share) {
  if (_fadeType == FadeType::Alpha) _image->SetAlpha(share);
  if (_fadeType != FadeType::Poisition_Up && _fadeType != FadeType::Poisition_Down) return;
  RectTransform& rect = RectTransform::Of(_image->Owner());
  const float away = _fadeType == FadeType::Poisition_Up ? rect.Height() : -rect.Height();
  // A share of 1 puts the image at 0; a share of 0.25 with a height of 800 leaves it 600 away.
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, (1 - share) * away});
}

void FadeUI::SetOn(bool isOn) {
  _image->SetEnabled(isOn);
  if (TouchBlocker* blocker = _image->Owner().Get<TouchBlocker>()) blocker->SetEnabled(isOn);
}

}  // namespace foundation
