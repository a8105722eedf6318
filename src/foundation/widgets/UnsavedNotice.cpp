/*
 * Shows a save failure in at most one place at a time. Tell stores the sentence and restarts two
 * clocks in the shared state, and OnFrame advances them, picks the place and tells each one
 * whether to show. Places join and leave the shared list as they are switched on and off, so its
 * order is the order of switching on.
 */
#include "foundation/widgets/UnsavedNotice.h"

#include <algorithm>

#include "engine/store/Preferences.h"
#include "engine/ui/Text.h"

namespace foundation {
namespace {

/// A little over the minute within which the save tells a lasting failure again, so that a mark does not blink out
/// between two tellings.
constexpr float kRecentSeconds = 65;

}  // namespace

REGISTER(UnsavedNotice)
REGISTER(UnsavedPlace)

bool UnsavedNotice::IsRecent() { return State().sinceTold < kRecentSeconds; }

void UnsavedNotice::OnCreate() { Preferences::Unsaved().Subscribe(this, &UnsavedNotice::Tell); }

void UnsavedNotice::OnFrame() {
  Shared& state = State();
  const float delta = Time::UnscaledDelta();
  state.sinceTold += delta;
  UnsavedPlace* current = nullptr;
  // Runs to the end on purpose: the last place that holds wins.
  for (UnsavedPlace* place : state.places) {
    if (place->Holds()) current = place;
  }
  // A current place without a banner still wins, so nothing shows and `left` stands still. The
  // sentence keeps its remaining seconds for a later place, until 65 seconds after it was told.
  const bool isShown = current && current->Banner() && state.left > 0 && IsRecent();
  for (UnsavedPlace* place : state.places) place->Show(state.message, isShown && place == current);
  if (isShown) state.left -= delta;
}

void UnsavedNotice::Tell(const std::string& reason) {
  Shared& state = State();
  state.message = fmt::format("Progress is not being saved: {}", reason);
  state.left = static_cast<float>(Preferences::kUnsavedNoticeSeconds);
  state.sinceTold = 0;
}

// With no layers listed, or only null ones, the place holds.
bool UnsavedPlace::Holds() const {
  return std::none_of(_giveWayTo.begin(), _giveWayTo.end(), [](const Ref<GameObject>& layer) {
    if (!layer) return false;
    const auto& children = layer->Children();
    return std::any_of(children.begin(), children.end(), [](const GameObject* child) { return child->IsActive(); });
  });
}

void UnsavedPlace::Show(const std::string& message, bool isShown) {
  if (!_banner) return;
  if (isShown && _message) _message->SetText(message);
  // Acts on a change only, so `_standsFor` is not switched again in every frame.
  if (_banner->IsActiveSelf() == isShown) return;
  _banner->SetActive(isShown);
  if (_standsFor) _standsFor->SetActive(!isShown);
}

void UnsavedPlace::OnEnable() {
  // Removed first, so that a place is listed once and moves to the end.
  auto& places = UnsavedNotice::State().places;
  places.erase(std::remove(places.begin(), places.end(), this), places.end());
  places.push_back(this);
  Show({}, false);
}

void UnsavedPlace::OnDisable() {
  // The list holds bare pointers, so a place must leave it here.
  auto& places = UnsavedNotice::State().places;
  places.erase(std::remove(places.begin(), places.end(), this), places.end());
  Show({}, false);
}

}  // namespace foundation
