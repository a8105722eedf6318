/*
 * Runs a scene switch as one routine, whose handle also serves as the busy flag. Each stage waits
 * for the one before it, so scenes go and come only once the cover's fade is over.
 */
#include "foundation/app/LevelLoader.h"

#include "engine/scene/Scenes.h"
#include "foundation/app/FadeUI.h"

namespace foundation {

REGISTER(LevelLoader)

void LevelLoader::OnCreate() { Runtime::Slot<Ref<LevelLoader>>() = this; }

void LevelLoader::LoadLevel(int level, std::function<void()> beforeLoadAction, std::function<void()> afterLoadAction) {
  LevelLoader* loader = Runtime::Slot<Ref<LevelLoader>>();
  if (!loader || IsLoading()) return;
  loader->_switch =
      StartRoutine(loader, loader->GoToLevel(level, std::move(beforeLoadAction), std::move(afterLoadAction)));
}

bool LevelLoader::IsLoading() {
  const LevelLoader* loader = Runtime::Slot<Ref<LevelLoader>>();
  return loader && loader->_switch.IsRunning();
}

Routine LevelLoader::GoToLevel(int level, std::function<void()> beforeLoadAction,
                               std::function<void()> afterLoadAction) {
  // A cover that is already on is kept, and no second fade is started over it.
  if (!FadeUI::IsOn()) {
    FadeUI::FadeIn(false);
    co_await FadeUI::WaitForFade();
  }
  for (int index = _startScene; index >= 0 && index < Scenes::Count(); ++index) {
    // Scenes go one by one. The target is unloaded too if it is in this range, so loading the
    // present level again starts it afresh.
    if (index == kManagerScene || !Scenes::IsLoaded(index)) continue;
    Scenes::Unload(index);
    co_await Until([index] { return !Scenes::IsLoaded(index); });
  }

  // A failing action must not leave the player behind the cover.
  co_await NextFrame();
  if (beforeLoadAction) Shielded("the action before a scene's load", beforeLoadAction);
  co_await NextFrame();

  Scenes::Load(level);
  co_await Until([level] { return Scenes::IsLoaded(level); });
  Scenes::SetActive(level);
  if (afterLoadAction) Shielded("the action after a scene's load", afterLoadAction);
  FadeUI::FadeOut(false);
  // The switch counts as running until this fade ends, so a call made during it is dropped too.
  co_await FadeUI::WaitForFade();
}

}  // namespace foundation
