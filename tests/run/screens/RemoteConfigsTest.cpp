/*
 * Reads single fields of the remote config records out of a file written to a sandboxed device,
 * and checks which values are taken as they stand and which give way to the default with a
 * warning. The rows of one table drive it, each through a reader made by Field().
 */
#include "foundation/publisher/standin/StandInPublisher.h"
#include "run/screens/RemoteConfigs.h"
#include "support/Sandbox.h"

namespace run {
namespace {

using support::ExpectedLog;

/// Reads one field of a remote record from `file`, as the screens do.
template <class Record, class T>
std::function<double(const std::string&)> Field(T Record::*field) {
  // The member pointer is copied into the reader, which outlives this call.
  return [field](const std::string& file) {
    // A new sandbox for each read, so that no row finds the file of the one before.
    support::Sandbox sandbox;
    sandbox.device.storage.Write(StandInPublisher::kRemoteConfigFile, file);
    // A double holds every 32-bit int and every float exactly, so one column of expected values
    // serves both.
    return static_cast<double>(Marlinth::GetRemoteConfig<Record>().*field);
  };
}

// Only what would corrupt is refused; a grace period or frequency is read as a whole number, however far.
TEST(RemoteConfigs, OnlyAValueThatWouldCorruptTakesTheDefaultAndIsNamed) {
  const auto multiplier = Field(&EndScreenRewardMultiplierConfig::multiplier);
  const auto endGrace = Field(&EndScreenRewardMultiplierConfig::stageGracePeriod);
  const auto claimFrequency = Field(&RandomUpgradesClaimAllConfig::frequency);
  const auto claimLevel = Field(&RandomUpgradesClaimAllConfig::xpLevelGracePeriod);
  const auto powerfulStage = Field(&RandomUpgradesPowerfulUpgradesConfig::stageGracePeriod);
  const auto interstitialGrace = Field(&FSInStageConfig::GracePeriod);
  const struct {
    std::function<double(const std::string&)> read;
    const char* file;
    // Compared exactly, so the row for 1e30 expects the nearest float, 1e30f. 1e39 is past the
    // largest float, about 3.4e38, and -5 is negative, so both give the default 1.5.
    double value;
    /// The warning, when the value is refused.
    const char* named = nullptr;
  } cases[] = {
      {multiplier, R"({"EndScreenRewardMultiplierConfig": {"multiplier": 3}})", 3},
      {multiplier, R"({"EndScreenRewardMultiplierConfig": {"multiplier": 0}})", 0},
      {multiplier, R"({"EndScreenRewardMultiplierConfig": {"multiplier": 0.5}})", 0.5},
      {multiplier, R"({"EndScreenRewardMultiplierConfig": {"multiplier": 1e30}})", 1e30f},
      {multiplier, R"({"EndScreenRewardMultiplierConfig": {"multiplier": -5}})", 1.5,
       "EndScreenRewardMultiplierConfig.multiplier"},
      {multiplier, R"({"EndScreenRewardMultiplierConfig": {"multiplier": 1e39}})", 1.5,
       "EndScreenRewardMultiplierConfig.multiplier"},
      {endGrace, R"({"EndScreenRewardMultiplierConfig": {"stageGracePeriod": -1, "multiplier": 2}})", -1},
      {endGrace, R"({"EndScreenRewardMultiplierConfig": {"stageGracePeriod": 9999}})", 9999},
      {claimFrequency, R"({"RandomUpgradesClaimAllConfig": {"frequency": -1}})", -1},
      {claimFrequency, R"({"RandomUpgradesClaimAllConfig": {"frequency": -2}})", -2},
      {claimFrequency, R"({"RandomUpgradesClaimAllConfig": {"frequency": 0}})", 0},
      {claimLevel, R"({"RandomUpgradesClaimAllConfig": {"xpLevelGracePeriod": 2147483647}})", 2147483647},
      {powerfulStage, R"({"RandomUpgradesPowerfulUpgradesConfig": {"stageGracePeriod": -3}})", -3},
      {interstitialGrace, R"({"FSInStageConfig": {"GracePeriod": 9999}})", 9999},
      {interstitialGrace, R"({"FSInStageConfig": {"GracePeriod": -2147483648}})", -2147483648.0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.file);
    // The warning must be expected before the read and until after it, but only where a row names
    // one; hence an optional that is filled on demand.
    std::optional<ExpectedLog> warning;
    if (test.named) warning.emplace(test.named);
    EXPECT_EQ(test.read(test.file), test.value);
  }
}

}  // namespace
}  // namespace run
