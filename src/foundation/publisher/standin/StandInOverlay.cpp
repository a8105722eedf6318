/*
 * Freezes the game around an overlay while it is open, and undoes that in a routine at the end of
 * the frame in which it is closed.
 */
#include "foundation/publisher/standin/StandInOverlay.h"

#include "engine/core/Input.h"

namespace foundation {

void StandInOverlay::Open(std::function<void()> onClosed) {
  _onClosed = std::move(onClosed);
  FreezeAllBut(Owner());
  Owner().SetActive(true);
}

void StandInOverlay::Close() {
  if (!IsClosing()) _closing = StartRoutine(this, CloseAtEndOfFrame());
}

void StandInOverlay::OnFrame() {
  if (Input::WasBackPressed()) OnBack();
}

Routine StandInOverlay::CloseAtEndOfFrame() {
  co_await EndOfFrame();
  Owner().SetActive(false);
  Thaw();
  // Emptied before the call, so the callback may open the overlay again with a new one.
  if (const auto onClosed = std::exchange(_onClosed, nullptr)) onClosed();
}

}  // namespace foundation
