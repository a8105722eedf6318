#pragma once

#include <optional>

#include "foundation/publisher/CustomDebugger.h"
#include "foundation/publisher/standin/AnalyticsFile.h"

namespace foundation {

/// Answers for a publisher's SDK on the device alone: it sends nothing anywhere and pretends nothing. Its video card,
/// consent panel and debug menu are objects of the manager scene.
class StandInPublisher final : public Object, public IPublisher {
 public:
  /// Optional, beside the save: `{"RecordName": {"field": value}}`.
  static constexpr const char* kRemoteConfigFile = "remote-config.json";

  /// The ways in which a real video goes wrong, for tests.
  struct VideoFaults {
    bool isUnavailable = false;
    /// It claims to be ready, shows nothing and answers false.
    bool fails = false;
    /// Seconds for which the game runs again before the answer comes.
    float answerDelay = 0;
  };

  static StandInPublisher& Shared() { return Runtime::Slot<StandInPublisher>(); }

  void OnGameInteractable() override;
  void OnGameStarted(const GameStartedParameters& parameters) override;
  void OnGameFinished(const GameFinishedParameters& parameters) override;
  void OnGamePaused(bool isPaused) override;
  void SetSessionContextParameter(const std::string& key, const std::string& value) override;
  void TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties) override;

  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedType) override;
  void OnRewardedVideoButtonShown(const std::string& rewardedType) override;
  void ShowInterstitial(std::function<void(bool)> onComplete, const std::string& placement) override;

  void ShowGDPRSettings(std::function<void()> onSettingsClosed) override;
  const Json* FindRemoteRecord(const std::string& name) override;
  void AddDebugPage(std::unique_ptr<CustomDebugger> page) override;

  /// In their order.
  const std::vector<std::unique_ptr<CustomDebugger>>& DebugPages() const { return _debugPages; }

  VideoFaults videoFaults;
  /// Unless it is set before the manager scene loads, there is no debug menu.
  bool hasDebugMenu = false;

 private:
  Routine AnswerVideo(std::function<void(bool)> onComplete, std::string rewardedType, bool isEarned);

  AnalyticsFile _analytics;
  /// Read at the first lookup.
  std::optional<Json> _remoteConfig;
  std::vector<std::unique_ptr<CustomDebugger>> _debugPages;
  bool _wasInteractable = false;
};

}  // namespace foundation
