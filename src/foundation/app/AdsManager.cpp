/*
 * Covers the screen and mutes the sound while an ad runs.
 */
#include "foundation/app/AdsManager.h"

#include "foundation/app/AudioManager.h"

namespace foundation {

REGISTER(AdsManager)

void AdsManager::OnCreate() {
  _adCover->SetActive(false);
  _bannerCover->SetActive(false);
}

void AdsManager::CoverForAd(bool isCovered) {
  AudioManager::OverrideMute(isCovered);
  _adCover->SetActive(isCovered);
}

void AdsManager::AnswerWatcher(bool isWatched) {
  // Taken out before it runs, so a second report finds no action to call.
  if (const auto action = std::exchange(_watchedAction, nullptr)) action(isWatched);
}

}  // namespace foundation
