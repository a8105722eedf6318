/*
 * Tests the skills tab of the hub, where nodes are bought one after another with gems and a single
 * index in the save counts those bought. SkillsTab prepares gems and index before the hub starts,
 * opens the tab, and wraps taps on numbered nodes and the reading of rectangles. Node numbers
 * start at 1, so with an index of n the next node to buy is n + 1.
 */
#include "menu/hub/HubFixture.h"
#include "menu/skills/SkillTreeScreen.h"
#include "menu/skills/SkillTreeUpgradeInfoPopup.h"

namespace {

using namespace menu;
using namespace support;

constexpr int kNodes = 45;

class SkillsTab : public HubGame {
 public:
  SkillsTab(int gems, int bought)
      : HubGame([=] {
          ReachStage(3);
          GameData::Currency_Gems()->SetValue(gems);
          GameData::SetSkillTreeIndex(bought);
        }) {
    Tap("TabBar/Skills");
    Run(1.5);
  }

  void Open(int number) {
    Tap(fmt::format("SkillsScreen/Skill{}", number));
    Run(0.6);
  }
  bool IsMarked(int number) const { return IsShown(fmt::format("SkillsScreen/Skill{}/Available", number)); }
  Rect RectOf(const std::string& name) const { return Find<RectTransform>("SkillsScreen/" + name).ScreenRect(); }
  // Looks at the vertical extent only and forgives one pixel at both ends: in a view from 100 to
  // 800, a node from 99.5 to 160 counts as in view, one from 98.5 does not.
  bool IsWhollyInView(const std::string& name) const {
    const Rect view = RectOf("Content"), rect = RectOf(name);
    return rect.y >= view.y - 1 && rect.Max().y <= view.Max().y + 1;
  }
};

TEST(SkillsTab, SkillsAreBoughtInOrderAndPaidOnce) {
  SkillsTab game(29, 0);
  game.Picture("skills_fresh");
  EXPECT_FALSE(game.IsShown("SkillsScreen/Progress"));
  EXPECT_TRUE(game.IsMarked(1));
  // Node 2 can be looked at before node 1 is bought, but it has no Learn button yet.
  game.Open(2);
  EXPECT_FALSE(game.IsShown("Bubble/Learn"));
  EXPECT_EQ(game.TextOf("Bubble/Effect"), "Start every run with <color=forest>+1 heart</color>");

  game.Open(1);
  game.Picture("skills_offer");
  EXPECT_TRUE(game.IsWhollyInView("Window"));
  game.Tap("Bubble/Learn");
  // Calls the purchase again right after the tap. The balance going from 29 to 19 shows that 10
  // gems were taken once, not twice.
  game.Find<SkillTreeUpgradeInfoPopup>().Upgrade();
  EXPECT_EQ(Gems(), 19);
  EXPECT_EQ(game.TextOf("Bubble/State"), "Learned!");
  EXPECT_TRUE(game.IsMarked(2));

  game.Open(2);
  game.Tap("Bubble/Learn");
  game.Run(0.25);
  game.Picture("skills_learned");
  // A mark needs enough gems as well as the right turn: node 3 is next, but the 9 gems left don't
  // cover it.
  EXPECT_FALSE(game.IsMarked(3));
  game.Open(3);
  game.Tap("Bubble/Learn");
  // Gems that are only shown buy nothing.
  GameData::Currency_Gems()->OverrideValue(100);
  game.Find<SkillTreeUpgradeInfoPopup>().Upgrade();
  EXPECT_EQ(Gems(), 9);
  EXPECT_EQ(GameData::SkillTreeIndex(), 2);

  game.Back();
  EXPECT_FALSE(game.IsShown("Bubble"));
  EXPECT_TRUE(game.IsShown("SkillsScreen"));
  game.Back();
  EXPECT_FALSE(game.IsShown("SkillsScreen"));
}

TEST(SkillsTab, OpensOnTheNextSkillWithTheBarAtTheLastBought) {
  SkillsTab game(171, 0);
  // Leaves and reopens the tab for each count from 1 to 44, with no wait before the check, so the
  // next node must be in view at once.
  for (int bought = 1; bought < kNodes; ++bought) {
    game.Back();
    GameData::SetSkillTreeIndex(bought);
    game.Tap("TabBar/Skills");
    ASSERT_TRUE(game.IsWhollyInView(fmt::format("Skill{}", bought + 1))) << bought;
    if (bought != 20) continue;
    game.Run(2);
    game.Picture("skills_midway");
    EXPECT_NEAR(game.RectOf("Progress").Max().y, game.RectOf("Skill20").Center().y, 1);
  }

  // The loop ends with 44 bought, so the last node is on offer. It costs exactly the 171 gems in
  // the purse.
  game.Open(kNodes);
  EXPECT_TRUE(game.IsWhollyInView("Window"));
  game.Tap("Bubble/Learn");
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(GameData::SkillTreeIndex(), kNodes);
  EXPECT_FALSE(game.IsShown("SkillsScreen/Available"));
}

TEST(SkillsTab, GuidedModeOpensOneNodeOnly) {
  SkillsTab game(0, 0);
  // The tutorial index counts from 0, so 2 allows node 3 and blocks node 1.
  game.Find<SkillTreeScreen>().SetTutorial(2);
  game.Open(1);
  EXPECT_FALSE(game.IsShown("Bubble"));
  game.Open(3);
  // Hiding the popup has no effect in guided mode; the bubble must stay open.
  game.Find<SkillTreeScreen>().HidePopupInfo();
  EXPECT_TRUE(game.IsShown("Bubble"));
}

TEST(SkillsTab, ValuesAreWrittenAsWholeNumbers) {
  using Type = ValueDisplayType;
  // Shares are multiplied by 100, with the sign turned for the reverse kind: -0.1 gives 10. Halves
  // round to the even number, so 2.5 gives 2 and 3.5 gives 4.
  const std::tuple<float, Type, const char*> cases[] = {{0.15f, Type::Percentage, "15"},
                                                        {-0.1f, Type::ReversePercentage, "10"},
                                                        {2.5f, Type::Plain, "2"},
                                                        {3.5f, Type::Plain, "4"}};
  for (const auto& [value, type, text] : cases)
    EXPECT_EQ(SkillTreeUpgradeInfoPopup::GetValueDisplay(value, type), text);
}

}  // namespace
