#include "foundation/widgets/UnsavedNotice.h"

#include "engine/store/Preferences.h"
#include "engine/ui/Text.h"

namespace foundation {

REGISTER(UnsavedNotice)

void UnsavedNotice::OnCreate() {
  _banner->SetActive(false);
  Preferences::Unsaved().Subscribe(this, &UnsavedNotice::Tell);
}

void UnsavedNotice::OnFrame() {
  if (_left <= 0) return;
  _left -= Time::UnscaledDelta();
  if (_left <= 0) _banner->SetActive(false);
}

void UnsavedNotice::Tell(const std::string& reason) {
  _message->SetText(fmt::format("Your progress is not being saved: {}.", reason));
  _banner->SetActive(true);
  _left = static_cast<float>(Preferences::kUnsavedNoticeSeconds);
}

}  // namespace foundation
