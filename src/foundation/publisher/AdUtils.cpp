/*
 * Checks availability first, because `Marlinth::ShowRewardedVideo` alone would answer false when
 * there is no video instead of staying silent.
 */
#include "foundation/publisher/AdUtils.h"

#include "foundation/publisher/Marlinth.h"

namespace foundation {

void AdUtils::ShowRv(std::function<void(bool)> callback, const std::string& rewardedType) {
  if (Marlinth::IsRewardedVideoAvailable()) Marlinth::ShowRewardedVideo(std::move(callback), rewardedType);
}

}  // namespace foundation
