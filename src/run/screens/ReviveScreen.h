#pragma once

#include "run/core/GameEvents.h"
#include "run/screens/BaseGameScreen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace run {

/// Offers a second life for a video, against a countdown that holds while the video's answer is awaited. Each show has
/// exactly one outcome.
class ReviveScreen final : public BaseGameScreen, public IReviveScreen {
 public:
  /// The number that is shown has changed.
  Event<> Ticked;

  void StartShow() override { TryShow(); }
  bool ToPauseGame() const override { return true; }
  void Show() override;

  void OnReviveClicked();
  void OnSkipClicked() { SkipRevive(); }

 private:
  static constexpr const char* REWARDED_TYPE = "revive";

  Routine CountDown();
  void GainRevive() { Conclude(GameEventType::ReviveClaimed); }
  void SkipRevive() { Conclude(GameEventType::ReviveSkipped); }
  void Conclude(GameEventType outcome);

  Ref<Text> _txtTime;
  Ref<Image> _imgTime;
  float _closeTime = 4;
  Injected<IGameEventManager> _gameEventManager;
  bool _isAwaitingVideo = false;

  REFLECT(ReviveScreen, BaseGameScreen, Ticked, _txtTime, _imgTime, _closeTime, _gameEventManager, OnReviveClicked,
          OnSkipClicked)
};

}  // namespace run
