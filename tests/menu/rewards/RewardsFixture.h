#pragma once

#include <map>

#include "../hub/HubFixture.h"
#include "engine/ui/Ui.h"

#include "foundation/helpers/ResourceHandler.h"
#include "menu/Menu.h"

namespace support {

/// Coins, gems and experience.
struct Wealth {
  int coins = 0, gems = 0, exp = 0;

  static Wealth Stored() { return {Coins(), Gems(), progress::GameData::Player_Exp()}; }

  Wealth& operator+=(const progress::RewardData& reward) {
    (reward.Type == progress::RewardType::Exp ? exp : reward.Id == foundation::kGemsId ? gems : coins) += reward.Amount;
    return *this;
  }
  Wealth operator+(const progress::RewardData& reward) const { return Wealth(*this) += reward; }
  bool operator==(const Wealth&) const = default;
  friend void PrintTo(const Wealth& wealth, std::ostream* out) {
    *out << wealth.coins << " coins, " << wealth.gems << " gems, " << wealth.exp << " experience";
  }
};

template <class Table>
const Table& TableOf() {
  return *foundation::ResourceHandler<Table>::GetItem();
}

/// The hub at noon on Tuesday 10 March 2026, with the quests open and the next level too far off to pay anything.
class RewardsGame : public Game {
 public:
  /// By a content file's path, the fields to lay over it.
  using Changes = std::map<std::string, std::string>;

  explicit RewardsGame(int gems = 0, const Changes& changes = {})
      : Game(Setup{[gems] { PrepareSave(gems); }, [changes](auto& device) { PrepareDevice(device, changes); }}) {
    Arrive();
  }

  void Reopen() {
    Restart();
    Arrive();
  }
  void SetClock(engine::DateTime time) {
    device.SetLocalTime(time);
    Step(2);
  }
  void Skip(double hours) { SetClock(device.LocalTime() + engine::TimeSpan::FromHours(hours)); }
  /// In the longest frames that the engine takes.
  void Wait(double seconds) { Step(engine::CeilToInt(seconds * 10), 0.1); }

  void Open(std::string_view button) {
    Tap(button);
    Wait(0.4);
  }
  /// Closes the reward popup, which must be showing, and lets the currency land.
  void Collect() {
    Wait(0.4);
    Tap("RewardPopup/Continue");
    Wait(1.6);
  }
  bool CanPress(std::string_view path) const { return Find<engine::Button>(path).IsInteractable(); }

 private:
  static void PrepareSave(int gems) {
    ReachStage(2);
    progress::GameData::SetPlayer_Level(101);
    progress::GameData::SetPlayer_Level_UI(101);
    progress::GameData::Currency_Gems()->SetValue(gems);
  }
  static void PrepareDevice(platform::HeadlessPlatform& device, const Changes& changes) {
    ChangeMenuScene(device, R"("MenuManager": {"_autoStart": true, "_forceTerms": false, "_skipToMenu": true})");
    for (const auto& [path, fields] : changes) {
      device.SetAsset(path + "Shipped.json", device.ReadAsset(path + ".json").value());
      device.SetAsset(path + ".json", fmt::format(R"({{"extends": "{}Shipped", {}}})", path, fields));
    }
  }
  void Arrive() {
    EnterMenu();
    Step(2);
  }
};

}  // namespace support
