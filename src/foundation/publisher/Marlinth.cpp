#include "foundation/publisher/Marlinth.h"

#include "foundation/publisher/CustomDebugger.h"
#include "foundation/publisher/standin/StandInPublisher.h"

namespace foundation {
namespace {

struct Installed {
  std::unique_ptr<IPublisher> publisher;
};

}  // namespace

void Marlinth::Install(std::unique_ptr<IPublisher> publisher) {
  Runtime::Slot<Installed>().publisher = std::move(publisher);
}

IPublisher& Marlinth::Publisher() {
  const auto& installed = Runtime::Slot<Installed>().publisher;
  return installed ? *installed : StandInPublisher::Shared();
}

void Marlinth::OnGameInteractable() { Publisher().OnGameInteractable(); }
void Marlinth::OnGameStarted(const GameStartedParameters& parameters) { Publisher().OnGameStarted(parameters); }
void Marlinth::OnGameFinished(const GameFinishedParameters& parameters) { Publisher().OnGameFinished(parameters); }
void Marlinth::OnGamePaused(bool isPaused) { Publisher().OnGamePaused(isPaused); }

void Marlinth::SetSessionContextParameter(const std::string& key, const std::string& value) {
  Publisher().SetSessionContextParameter(key, value);
}

void Marlinth::TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties) {
  Publisher().TrackCustomEvent(eventName, eventProperties);
}

bool Marlinth::IsRewardedVideoAvailable() { return Publisher().IsRewardedVideoAvailable(); }

void Marlinth::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedType) {
  Publisher().ShowRewardedVideo(std::move(onComplete), rewardedType);
}

void Marlinth::OnRewardedVideoButtonShown(const std::string& rewardedType) {
  Publisher().OnRewardedVideoButtonShown(rewardedType);
}

void Marlinth::ShowInterstitial(std::function<void(bool)> onComplete, const std::string& placement) {
  Publisher().ShowInterstitial(std::move(onComplete), placement);
}

void Marlinth::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
  Publisher().ShowGDPRSettings(std::move(onSettingsClosed));
}

void Marlinth::AddDebugPage(std::unique_ptr<CustomDebugger> page) { Publisher().AddDebugPage(std::move(page)); }

std::string Marlinth::RemoteRecordName(const std::type_info& type) {
  const std::string qualified = ReadableTypeName(type.name());
  // Keeps what follows the last colon: `game::Tuning` has it at 5, so the name starts at 6. With
  // no colon, `rfind` gives `npos`, which plus 1 wraps to 0 and keeps the whole name.
  return qualified.substr(qualified.rfind(':') + 1);
}

bool Marlinth::ReadRemoteRecord(const std::type_info& type, const std::function<void(const Json&)>& read) {
  const std::string name = RemoteRecordName(type);
  const Json* record = Publisher().FindRemoteRecord(name);
  // A missing record is not an error: the caller's defaults hold without a warning.
  if (!record) return false;
  try {
    read(*record);
    return true;
  } catch (const JsonError& error) {
    // `read` may have filled some fields before it threw, so false makes `GetRemoteConfig` return
    // a fresh record.
    Log::Warning("The remote record {} is faulty, so its defaults hold: {}", name, error.what());
    return false;
  }
}

}  // namespace foundation
