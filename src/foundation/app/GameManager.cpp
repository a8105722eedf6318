/*
 * Caps the frame rate before the creation hooks run, and holds `Init` for the first frame.
 */
#include "foundation/app/GameManager.h"

namespace foundation {

void GameManager::OnCreate() {
  if (_frameRateLock > 0) Time::SetFrameRateCap(_frameRateLock);
  AnalyticsSetup();
  OnAwake();
}

void GameManager::OnFrame() {
  if (!std::exchange(_inited, true)) Init();
}

}  // namespace foundation
