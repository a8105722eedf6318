#pragma once

#include <functional>
#include <string>

#include "foundation/Foundation.h"

namespace foundation {

/// The shell of an ad network that this game does not have: it never has an ad to show. Ads go through `AdUtils`.
class AdsManager final : public Component {
 public:
  static bool IsRewardedVideoAvailable() { return false; }
  static bool IsInterstitialReady() { return false; }
  static bool ShowInterstitial() { return false; }
  static bool ShowRewarded(const std::function<void(bool)>& /*afterAction*/) { return false; }
  static void ShowBanner() {}
  static void HideBanner() {}

  /// What such a network would call.
  void OnAdStarted() { CoverForAd(true); }
  void OnAdEnded() { CoverForAd(false); }
  void OnRewardVideoCompleted(const std::string& /*placementId*/) { AnswerWatcher(true); }
  void OnRewardVideoFailed(const std::string& /*error*/) { AnswerWatcher(false); }
  void OnBannerRequested() {}
  void OnBannerHidden() { _bannerCover->SetActive(false); }

 private:
  void OnCreate() override;
  void CoverForAd(bool isCovered);
  void AnswerWatcher(bool isWatched);

  Ref<GameObject> _adCover;
  Ref<GameObject> _bannerCover;
  std::function<void(bool)> _watchedAction;

  REFLECT(AdsManager, Component, _adCover, _bannerCover)
};

}  // namespace foundation
