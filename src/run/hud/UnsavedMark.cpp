// How a run tells that progress is not being saved.

#include "foundation/widgets/UnsavedNotice.h"
#include "run/core/GameEvents.h"
#include "run/core/Screens.h"

namespace run {
namespace {

/// While the run plays, the notice's sentence would lie over the road or the bottom bar, so it waits, and a mark in the
/// band stands for it. Under a screen that pauses the run, and once the run has ended, the sentence stands in full.
class UnsavedMark final : public Component {
  void OnStart() override {
    _events->RegisterListener(GameEventType::StageEnded, this, [this] { _isOver = true; });
  }

  void OnFrame() override {
    const bool isPlaying = !_isOver && !_screens->IsPausingGame();
    Show(_whilePlaying, isPlaying);
    Show(_whileStopped, !isPlaying);
    Show(_mark, isPlaying && foundation::UnsavedNotice::IsRecent());
  }

  static void Show(const Ref<GameObject>& object, bool isShown) {
    if (object && object->IsActiveSelf() != isShown) object->SetActive(isShown);
  }

  Ref<GameObject> _mark;
  Ref<GameObject> _whilePlaying;
  Ref<GameObject> _whileStopped;
  Injected<IScreenManager> _screens;
  Injected<IGameEventManager> _events;
  bool _isOver = false;

  REFLECT(UnsavedMark, Component, _mark, _whilePlaying, _whileStopped, _screens, _events)
};

REGISTER(UnsavedMark)

}  // namespace
}  // namespace run
