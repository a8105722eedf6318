#include "foundation/widgets/UnsavedNotice.h"

#include "engine/scene/Scenes.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/app/LevelLoader.h"

namespace foundation {

REGISTER(UnsavedNotice)

void UnsavedNotice::OnCreate() {
  _banner->SetActive(false);
  Preferences::Unsaved().Subscribe(this, &UnsavedNotice::Tell);
}

void UnsavedNotice::OnFrame() {
  if (_left <= 0) return;
  Place();
  _left -= Time::UnscaledDelta();
  if (_left <= 0) _banner->SetActive(false);
}

void UnsavedNotice::Tell(const std::string& reason) {
  _message->SetText(fmt::format("Your progress is not being saved: {}.", reason));
  Place();
  _banner->SetActive(true);
  _left = static_cast<float>(Preferences::kUnsavedNoticeSeconds);
}

void UnsavedNotice::Place() {
  GameObject& place = Scenes::IsLoaded(kGameScene) ? *_inRun : *_elsewhere;
  if (_banner->Parent() != &place) _banner->SetParent(&place, false);
}

}  // namespace foundation
