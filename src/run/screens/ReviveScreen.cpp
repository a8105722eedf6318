/*
 * Counts down to a skipped revive, unless the player asks for a video whose answer then decides
 * the outcome through `Conclude`.
 */
#include "run/screens/ReviveScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/publisher/Marlinth.h"

namespace run {

REGISTER(ReviveScreen)

void ReviveScreen::Show() {
  BaseGameScreen::Show();
  _isAwaitingVideo = false;
  Marlinth::OnRewardedVideoButtonShown(REWARDED_TYPE);
  StartRoutine(this, CountDown());
}

Routine ReviveScreen::CountDown() {
  int shown = 0;
  for (float left = _closeTime; left > 0;) {
    // Rounding up shows 4 for any time above 3 and up to 4, and the text changes once a second.
    if (const int seconds = CeilToInt(left); std::exchange(shown, seconds) != seconds) {
      _txtTime->SetText(std::to_string(seconds));
      Ticked();
    }
    _imgTime->SetFillAmount(left / _closeTime);
    co_await NextFrame();
    if (!_isAwaitingVideo) left -= Time::Delta();
  }
  SkipRevive();
}

void ReviveScreen::OnReviveClicked() {
  if (_isAwaitingVideo || !Marlinth::IsRewardedVideoAvailable()) return;
  _isAwaitingVideo = true;
  const auto onAnswer = [this](bool isWatched) { isWatched ? GainRevive() : SkipRevive(); };
  Marlinth::ShowRewardedVideo(Owned(this, onAnswer), REWARDED_TYPE);
}

void ReviveScreen::Conclude(GameEventType outcome) {
  // The first outcome hides the screen, so a later one stops here.
  if (!IsVisible()) return;
  _gameEventManager->RaiseEvent(outcome);
  Hide();
}

}  // namespace run
