/*
 * Spawns a small tree of binder components and checks that they put the sprite or colour of the
 * table entry they name on their target, and that a name without an entry leaves the image bare.
 */
#include "menu/gear/TableBinders.h"
#include "progress/gear/GearData.h"
#include "progress/gear/PlayerParametersData.h"
#include "support/Sandbox.h"

namespace {

using namespace menu;

TEST(TableBinders, EachAppliesItsEntryAndLeavesTheRestAlone) {
  const support::Sandbox sandbox(R"({"children": {
    "Rare": {"Image": {}, "RarityIcon": {"_rarity": "Rare"}, "RarityImageColor": {"_rarity": "Rare"}},
    "Label": {"Text": {}},
    "Remote": {"RarityRichTextColor": {"_text": "Label", "_rarity": "Epic"}},
    "Armor": {"Image": {}, "TypeIcon": {"_type": "Armor"}},
    "Health": {"Image": {}, "PrimaryAttributeIcon": {"_primaryAttributeId": "Health"}},
    "Luck": {"Image": {}, "ModifierIcon": {"_modifierId": "Luck"}},
    "Unknown": {"Image": {}, "RarityIcon": {"_rarity": "rare"}},
    "NoTarget": {"RarityTextColor": {"_rarity": "Rare"}}
  }})");
  const auto spriteOf = [&](const char* name) { return sandbox.Find<Image>(name).Sprite(); };
  const auto rarities = GearData::GetRarities();
  // Places 2, 3 and 1 used below are those of Rare, Epic and Armor, so reordering the tables
  // breaks these lines.
  EXPECT_EQ(spriteOf("Rare"), rarities[2].Icon);
  EXPECT_EQ(sandbox.Find<Image>("Rare").Color(), rarities[2].Color);
  EXPECT_EQ(sandbox.Find<Text>("Label").Color(), rarities[3].Color);
  EXPECT_EQ(spriteOf("Armor"), GearData::GetTypes()[1].Icon);
  EXPECT_EQ(spriteOf("Health"), PlayerParametersData::FindPrimaryAttribute("Health")->Icon);
  EXPECT_EQ(spriteOf("Luck"), PlayerParametersData::FindModifier("Luck")->Icon);
  // Names match by case: "rare" finds no entry. NoTarget has no check of its own; it just has to
  // spawn without a text to colour.
  EXPECT_EQ(spriteOf("Unknown"), nullptr);
}

}  // namespace
