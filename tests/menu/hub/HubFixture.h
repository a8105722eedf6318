#pragma once

#include <gtest/gtest.h>

#include "progress/gamedata/GameData.h"
#include "progress/rewards/RewardData.h"
#include "support/Game.h"

namespace support {

/// The real game, started without its title and resting on the hub.
class HubGame : public Game {
 public:
  /// `stages` holds fields to lay over the table of stages.
  explicit HubGame(std::function<void()> prepareSave = {}, std::string stages = {})
      : Game(Setup{std::move(prepareSave), [stages](platform::HeadlessPlatform& device) {
                     ChangeMenuScene(
                         device, R"("MenuManager": {"_autoStart": true, "_forceTerms": false, "_skipToMenu": true})");
                     if (stages.empty()) return;
                     device.SetAsset("data/ShippedStages.json", device.ReadAsset("data/Stages.json").value());
                     device.SetAsset("data/Stages.json", R"({"extends": "data/ShippedStages", )" + stages + "}");
                   }}) {
    EnterMenu();
    Step(2);
  }
};

/// Waits for a popup, pictures it if a name is given, and goes on.
inline void Dismiss(Game& game, const std::string& popup, std::string_view picture = {}) {
  game.Until(popup, [&] { return game.IsShown(popup); });
  game.Run(0.9);
  if (!picture.empty()) game.Picture(picture);
  game.Tap(popup + "/Continue");
}

inline void ReachStage(int stage) {
  progress::GameData::SetStage_Current(stage);
  progress::GameData::SetStage_Selected(stage);
}

inline int Coins() { return progress::GameData::Currency_Coins()->GetStoredValue(); }
inline int Gems() { return progress::GameData::Currency_Gems()->GetStoredValue(); }

}  // namespace support
