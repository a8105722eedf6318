/*
 * Spawns a locked feature button for each kind of gate, reads its message, then meets the gate and
 * checks that the button opens and its lock and message disappear.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/DateHelpers.h"
#include "progress/gamedata/GameData.h"
#include "support/Sandbox.h"

namespace {

using namespace progress;

TEST(FeatureButton, SaysWhatOpensItUntilThatHappens) {
  // Each gate has the value 3. Stages and days are counted from 0 but shown from 1, hence 4 in
  // their messages; levels are shown as they are.
  const std::pair<const char*, const char*> cases[] = {{"Stage", "Stage 4"}, {"Day", "Day 4"}, {"Level", "Level 3"}};
  for (const auto& [gate, message] : cases) {
    support::Sandbox sandbox;
    sandbox.device.SetAsset(
        "data/FeaturesSettings.json",
        fmt::format(R"({{"type": "FeaturesSettings", "Settings": [{{"Id": "a", "GateType": "{}", "Value": 3}}]}})",
                    gate));
    GameData::SetFirstLogin(DateHelpers::Now());
    const Button& button = sandbox.Spawn<Button>(R"({"Button": {}, "FeatureButton": {"_featureId": "a"},
        "children": {"Image_Lock": {"active": false}, "Text_LockMessage": {"Text": {}}}})");
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(sandbox.Find("Image_Lock").IsActive());
    EXPECT_EQ(sandbox.Find<Text>().Value(), message);

    GameData::SetStage_Current(3);
    GameData::SetPlayer_Level_UI(3);
    // Three days pass, and with the stage and level set above the same steps meet whichever gate
    // is being tried.
    sandbox.device.Advance(3 * 86400);
    sandbox.Step();
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_FALSE(sandbox.Find("Image_Lock").IsActive() || sandbox.Find("Text_LockMessage").IsActive());
  }
}

}  // namespace
