/*
 * Answers the game's publisher calls locally: events go to an analytics file, a rewarded video is
 * a card that counts down, and remote records come from a file. A video request passes through the
 * card, or straight to a refusal, into `AnswerVideo`, which logs the outcome and then tells the
 * caller. Requests that cannot be met are still answered, so a caller that waits for its callback
 * can go on.
 */
#include "foundation/publisher/standin/StandInPublisher.h"

#include "engine/core/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Storage.h"
#include "foundation/publisher/standin/ConsentPanel.h"
#include "foundation/publisher/standin/VideoCard.h"

namespace foundation {
namespace {

// A missing file gives an empty configuration silently; a faulty or unreadable one gives the same
// with a warning.
Json ReadRemoteConfig() {
  const char* file = StandInPublisher::kRemoteConfigFile;
  try {
    const std::optional<std::string> text = Runtime::Host().UserStorage().Read(file);
    if (!text) return {};
    Json records = Json::Parse(*text, file);
    if (!records.IsMap()) records.Fail("expected records by name");
    return records;
  } catch (const JsonError& error) {
    Log::Warning("The remote configuration is faulty, so the defaults hold: {}", error.what());
    return {};
  } catch (const UnreadableFile& error) {
    Log::Warning("The remote configuration is not read, so the defaults hold: {}", error.what());
    return {};
  }
}

// `first` is taken by value and extended, so the standard properties lead and the caller's follow.
// A key in both is kept twice.
EventProperties Joined(EventProperties first, const EventProperties& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Includes inactive objects because a closed card is inactive.
VideoCard* FindVideoCard() { return Scenes::FindComponent<VideoCard>(Inactive::Include); }

}  // namespace

void StandInPublisher::OnGameInteractable() {
  // The exchange returns the old flag, so only the first call writes the event.
  if (!std::exchange(_wasInteractable, true)) _analytics.Write("game_interactable");
}

void StandInPublisher::OnGameStarted(const GameStartedParameters& parameters) {
  _analytics.Write("game_started", Joined({{"level", parameters.level},
                                           {"ordinal", parameters.ordinal},
                                           {"levelDefinitionID", parameters.levelDefinitionID}},
                                          parameters.eventProperties));
}

void StandInPublisher::OnGameFinished(const GameFinishedParameters& parameters) {
  _analytics.Write("game_finished", Joined({{"level", parameters.level},
                                            {"levelDefinitionID", parameters.levelDefinitionID},
                                            {"score", static_cast<double>(parameters.score)},
                                            {"status", parameters.status}},
                                           parameters.eventProperties));
}

void StandInPublisher::OnGamePaused(bool isPaused) { _analytics.Write("game_paused", {{"paused", isPaused}}); }

void StandInPublisher::SetSessionContextParameter(const std::string& key, const std::string& value) {
  _analytics.SetContext(key, value);
}

void StandInPublisher::TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties) {
  _analytics.Write(eventName, eventProperties);
}

bool StandInPublisher::IsRewardedVideoAvailable() {
  // An open overlay freezes the game, so this also refuses a second video while one is showing.
  return !videoFaults.isUnavailable && !Runtime::IsFrozen() && FindVideoCard();
}

void StandInPublisher::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedType) {
  // Refusals and finished videos share this path, so the delay and the logging apply to both.
  auto answer = [this, onComplete = std::move(onComplete), rewardedType](bool isEarned) {
    StartRoutine(this, AnswerVideo(onComplete, rewardedType, isEarned));
  };
  if (videoFaults.fails || !IsRewardedVideoAvailable()) return answer(false);
  FindVideoCard()->Play(std::move(answer));
}

// Takes its arguments by value because the routine can outlive the call that started it, as it
// does when `answerDelay` is positive.
Routine StandInPublisher::AnswerVideo(std::function<void(bool)> onComplete, std::string rewardedType, bool isEarned) {
  if (videoFaults.answerDelay > 0) co_await UnscaledSeconds(videoFaults.answerDelay);
  _analytics.Write("rewarded_video", {{"placement", rewardedType}, {"earned", isEarned}});
  if (onComplete) onComplete(isEarned);
}

void StandInPublisher::OnRewardedVideoButtonShown(const std::string& rewardedType) {
  _analytics.Write("rewarded_button_shown", {{"placement", rewardedType}});
}

void StandInPublisher::ShowInterstitial(std::function<void(bool)> onComplete, const std::string& placement) {
  // No interstitial is ever shown: the refusal is logged and answered within the call.
  _analytics.Write("interstitial", {{"placement", placement}, {"shown", false}});
  if (onComplete) onComplete(false);
}

void StandInPublisher::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
  ConsentPanel* panel = Scenes::FindComponent<ConsentPanel>(Inactive::Include);
  if (panel && !Runtime::IsFrozen()) return panel->Open(std::move(onSettingsClosed));
  // Without a panel, or while the game is frozen, the settings count as closed at once.
  if (onSettingsClosed) onSettingsClosed();
}

const Json* StandInPublisher::FindRemoteRecord(const std::string& name) {
  // An empty result is stored too, so the file is read once and later edits go unseen.
  if (!_remoteConfig) _remoteConfig = ReadRemoteConfig();
  return _remoteConfig->Find(name);
}

void StandInPublisher::AddDebugPage(std::unique_ptr<CustomDebugger> page) {
  // The new page goes before the first one with a higher index, so equal ones keep their order of
  // arrival: adding 2 to 1, 2, 3 puts it after the existing 2.
  const auto comesLater = [&](const auto& other) { return other->GetOrderIndex() > page->GetOrderIndex(); };
  const auto place = std::find_if(_debugPages.begin(), _debugPages.end(), comesLater);
  _debugPages.insert(place, std::move(page));
}

}  // namespace foundation
