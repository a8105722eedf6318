#pragma once

#include "foundation/publisher/IPublisher.h"
#include "foundation/publisher/RemoteRanges.h"

namespace foundation {

/// The publisher's SDK: analytics, ads, consent, remote tuning and the testers' menu. Every call returns at once.
/// Callbacks may come later, so wrap them in `Owned`. Until another is installed, a local stand-in answers.
class Marlinth {
 public:
  static void Install(std::unique_ptr<IPublisher> publisher);
  static IPublisher& Publisher();

  static void OnGameInteractable();
  static void OnGameStarted(const GameStartedParameters& parameters);
  static void OnGameFinished(const GameFinishedParameters& parameters);
  static void OnGamePaused(bool isPaused);
  /// Attached to every event that is sent after it.
  static void SetSessionContextParameter(const std::string& key, const std::string& value);
  static void TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties);

  static bool IsRewardedVideoAvailable();
  /// Answers exactly once: true when the reward was earned, false otherwise, also when there was no video to show.
  static void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedType);
  static void OnRewardedVideoButtonShown(const std::string& rewardedType);
  /// Answers exactly once, possibly inside the call, with whether one was shown.
  static void ShowInterstitial(std::function<void(bool)> onComplete, const std::string& placement);

  static void ShowGDPRSettings(std::function<void()> onSettingsClosed = {});

  /// The remote values of a `REFLECT_RECORD`, found by the name of its type, over its defaults. A faulty record gives
  /// the defaults and a warning, and so does each field that is outside the range that the record holds it to.
  template <class Record>
  static Record GetRemoteConfig() {
    Record record;
    if (!ReadRemoteRecord(typeid(Record), [&](const Json& json) { Loader().Read(json, record); })) return Record();
    if constexpr (requires(RemoteRanges<Record> & ranges) { Record::HoldToRanges(ranges); }) {
      const std::string name = RemoteRecordName(typeid(Record));
      RemoteRanges<Record> ranges(record, name);
      Record::HoldToRanges(ranges);
    }
    return record;
  }

  static void AddDebugPage(std::unique_ptr<CustomDebugger> page);

 private:
  static std::string RemoteRecordName(const std::type_info& type);
  static bool ReadRemoteRecord(const std::type_info& type, const std::function<void(const Json&)>& read);
};

}  // namespace foundation
