#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "foundation/Foundation.h"

namespace foundation {

class CustomDebugger;

/// A value is a text, a number or a flag: `{{"level", "3"}, {"stage_reached", 4}}`.
struct EventProperty {
  std::string key;
  Json value;
};
using EventProperties = std::vector<EventProperty>;

struct GameStartedParameters {
  std::string level;
  int ordinal = 0;
  std::string levelDefinitionID;
  EventProperties eventProperties;
};

struct GameFinishedParameters {
  std::string level;
  std::string levelDefinitionID;
  /// From 0 to 1.
  float score = 0;
  /// Whether the run was won.
  bool status = false;
  EventProperties eventProperties;
};

/// What a publisher's SDK must answer to stand behind `Marlinth`, which states the contracts.
class IPublisher {
 public:
  virtual ~IPublisher() = default;

  virtual void OnGameInteractable() = 0;
  virtual void OnGameStarted(const GameStartedParameters& parameters) = 0;
  virtual void OnGameFinished(const GameFinishedParameters& parameters) = 0;
  virtual void OnGamePaused(bool isPaused) = 0;
  virtual void SetSessionContextParameter(const std::string& key, const std::string& value) = 0;
  virtual void TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties) = 0;

  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedType) = 0;
  virtual void OnRewardedVideoButtonShown(const std::string& rewardedType) = 0;
  virtual void ShowInterstitial(std::function<void(bool)> onComplete, const std::string& placement) = 0;

  virtual void ShowGDPRSettings(std::function<void()> onSettingsClosed) = 0;
  /// The tuned fields of a record; null when there are none.
  virtual const Json* FindRemoteRecord(const std::string& name) = 0;
  virtual void AddDebugPage(std::unique_ptr<CustomDebugger> page) = 0;
};

}  // namespace foundation
