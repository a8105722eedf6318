/*
 * Drives the menu's system popups through a whole simulated game: confirmation, payment, name,
 * settings, privacy, update, maintenance and rating. The fixture enters the menu; a test then
 * opens a popup, by code or by tapping through the hub, and taps its buttons by path. Callbacks
 * made by `Note` append to `answers`, so one string shows which ran and in what order. Other
 * results are read from the stored game data, the settings, the mixer and the fake device.
 */
#include "engine/audio/Mixer.h"
#include "engine/ui/Ui.h"
#include "foundation/app/SettingsManager.h"
#include "foundation/widgets/UIToggle.h"
#include "menu/core/Popup_ApprovedAction.h"
#include "menu/core/Popup_ChangeName.h"
#include "menu/core/Popup_PaidAction.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/core/SettingsPopups.h"
#include "menu/core/StorePopups.h"
#include "progress/gamedata/GameData.h"
#include "support/Game.h"

namespace {

using namespace menu;
using Screens = ScreensReferenceManager;

struct FakeShop final : ShopScreen {
  void Show(const ShopSettings& settings) override { focus = settings.Focus; }
  ShopSettings::FocusTarget focus{};
};

class SystemPopups : public testing::Test {
 protected:
  SystemPopups() { game.EnterMenu(); }

  std::function<void()> Note(const char* what) {
    // Captures the pointer and not the text, so `what` must outlive the popup's use of it; string
    // literals do.
    return [this, what] { answers += what; };
  }
  void Picture(std::string_view name) {
    game.Run(0.4);
    game.Picture(name);
  }
  float PaidWidth() const { return game.Find<RectTransform>("PaidActionPopup/Window").Width(); }

  support::Game game;
  std::string answers;
};

TEST_F(SystemPopups, AConfirmationAnswersByItsButtonsOnlyAndCountsUnderItsTitle) {
  const auto ask = [&] {
    Screens::GetPopupApprovedAction()->Show({"Are YOU Sure", "Well?", Note("yes "), Note("no ")});
  };
  ask();
  game.Tap("ApprovedActionPopup/OK");
  ask();
  game.Tap("ApprovedActionPopup/Cancel");
  ask();
  // Back closes the third confirmation without calling either action, yet the count under the
  // lower-cased title still reaches 3: it counts showings, not answers.
  game.Back();
  EXPECT_EQ(answers, "yes no ");
  EXPECT_FALSE(game.IsShown("ApprovedActionPopup"));
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("Screen_popup.approved_action.are you sure"), 3);
}

TEST_F(SystemPopups, APaymentOffersWhatHasBothATextAndAnAction) {
  Popup_PaidAction& popup = *Screens::GetPopupPaidAction();
  GameData::Currency_Coins()->SetValue(0);
  GameData::Currency_Gems()->SetValue(12);
  // Coins have a text but no action and gems an action but no text, so no offer is complete and
  // the popup stays shut.
  popup.Show({.Title = "Nothing", .CoinsText = "5", .OnGems = Note("gems ")});
  EXPECT_FALSE(popup.IsOpen());

  popup.Show(
      {"EXTRA SPIN", "How would you like to pay?", "FREE", "1.2K", "12", Note("ads "), Note("coins "), Note("gems ")});
  EXPECT_EQ(PaidWidth(), 960);
  Picture("popup_paid_three");
  game.Tap("PaidActionPopup/Coins");
  // 12 gems against a price of 12: an exact balance is enough, so the action runs.
  popup.Show({.Title = "BUY COINS", .Content = "Buy 500 coins?", .GemsText = "12", .OnGems = Note("gems ")});
  EXPECT_EQ(PaidWidth(), 600);
  game.Tap("PaidActionPopup/Gems");
  EXPECT_EQ(answers, "coins gems ");
  EXPECT_FALSE(popup.IsOpen());
}

TEST_F(SystemPopups, APriceOutOfReachLeadsToTheShopEvenWhileAFlyInShowsMore) {
  GameObject& first = GameObject::Create("FakeShop");
  // Puts the fake ahead of its siblings; the check on `shop.focus` works only if the popup's
  // answer reaches this shop.
  first.SetSiblingIndex(0);
  const FakeShop& shop = first.Add<FakeShop>();
  GameData::Currency_Gems()->SetValue(5);
  // The stored balance stays 5 while 50 is shown. The price of 12 must be held against the 5: the
  // label turns coral and the message asks for 12 - 5 = 7, where the shown 50 would have covered
  // the price.
  GameData::Currency_Gems()->OverrideValue(50);
  Screens::GetPopupPaidAction()->Show(
      {.Title = "BUY COINS", .Content = "Buy 500 coins?", .GemsText = "12", .OnGems = Note("gems ")});
  EXPECT_EQ(game.Find<Text>("PaidActionPopup/Gems/Label").Color(), Color::Parse("coral").value());
  EXPECT_EQ(game.Find<Image>("PaidActionPopup/Gems").Color(), Color::Parse("night").value());
  Picture("popup_paid_one");
  game.Tap("PaidActionPopup/Gems");
  EXPECT_EQ(game.TextOf("ApprovedActionPopup/Title"), "Not Enough Gems");
  EXPECT_EQ(game.TextOf("ApprovedActionPopup/Message"),
            R"(You are missing 7<sprite name="SpriteSheet_Gem">, get some more!)");
  EXPECT_EQ(game.TextOf("ApprovedActionPopup/OK"), "SHOP");
  Picture("popup_approved");
  game.Tap("ApprovedActionPopup/OK");
  EXPECT_EQ(shop.focus, ShopSettings::FocusTarget::Gems);
  EXPECT_EQ(answers, "");
}

TEST_F(SystemPopups, ANameIsShownAsTypedStaysInItsFieldAndMayNotBeEmpty) {
  Screens::GetPopupChangeName()->Show({"Al", [this](const std::string& name) { answers += name; }});
  game.Tap("NameField");
  // Two backspaces remove "Al" and leave a single space, which Enter must refuse: a name of blanks
  // counts as empty.
  game.Type("\b\b \n");
  EXPECT_EQ(game.device.haptics.back().preset, Haptic::Preset::Failure);

  game.Tap("NameField");
  // The backspace takes out the left-over space. Of what follows, 16 characters are kept: the 9 of
  // the size tag and 7 of the 60 W's. All 16 are laid out as letters, so the tag is shown as text
  // and does not change the size.
  game.Type("\b<size=99>" + std::string(60, 'W'));
  const Text& label = game.Find<Text>("NameField/Label");
  const RectTransform& box = RectTransform::Of(label.Owner());
  EXPECT_EQ(label.LaidOutIn(box.Size()).Letters().size(), 16u);
  EXPECT_FALSE(label.LaidOutIn(box.Size()).Overflows());
  EXPECT_LT(box.Width(), game.Find<RectTransform>("NameField").Width());
  Picture("popup_name");
  game.Tap("ChangeNamePopup/OK");
  EXPECT_EQ(answers, "<size=99>WWWWWWW");
}

TEST_F(SystemPopups, ASwitchIsStoredBeforeItIsFelt) {
  for (const char* name : {"SettingsPopup", "FullSettingsPopup"}) {
    SCOPED_TRACE(name);
    SettingsManager::SetSound(false);
    game.Find<MenuSettingsPopup>(name).Show();
    Picture(fmt::format("popup_{}", name));
    // Drops whatever showing the popup and the earlier pass have recorded, so that the counts
    // below belong to the two taps.
    game.device.haptics.clear();
    game.Tap("Haptics/Switch");
    EXPECT_FALSE(SettingsManager::Haptics());
    // The tap that switches haptics off is silent because the new value is already stored when
    // feedback is due; by the same order, the tap that switches them on is felt.
    EXPECT_TRUE(game.device.haptics.empty());
    game.Tap("Haptics/Switch");
    EXPECT_EQ(game.device.haptics.size(), 1u);
    game.Tap("Sound/Switch");
    EXPECT_TRUE(SettingsManager::Sound());
    game.Back();
  }
}

// Each switch, tapped off and on, shows its knob on the side of its value once it has had its time to slide: Privacy's
// too, which freezes the game beneath it.
TEST_F(SystemPopups, EverySwitchSlidesItsKnobToTheSideOfItsValue) {
  const struct {
    const char* popup;
    bool isOverSettings = false;
  } popups[] = {{"SettingsPopup"}, {"FullSettingsPopup"}, {"ConsentPanel", true}};
  for (const auto& each : popups) {
    game.Find<MenuSettingsPopup>(each.isOverSettings ? "SettingsPopup" : each.popup).Show();
    game.Run(0.5);
    if (each.isOverSettings) game.Tap("SettingsPopup/Privacy");
    game.Until(each.popup, [&] { return game.IsShown(each.popup); });
    game.Run(0.5);
    const auto switches = game.Find(each.popup).GetAllInChildren<foundation::UIToggle>();
    ASSERT_FALSE(switches.empty()) << each.popup;
    for (foundation::UIToggle* toggle : switches) {
      for (int tap = 0; tap < 2; ++tap) {
        game.Tap(*toggle);
        game.Run(0.15);
        // Finds the knob by position: it has to stay the first child of the switch.
        const float knob = RectTransform::Of(*toggle->Owner().Children().front()).ScreenCenter().x;
        const float middle = RectTransform::Of(toggle->Owner()).ScreenCenter().x;
        EXPECT_EQ(knob > middle, toggle->Value()) << toggle->Owner().Path() << " after tap " << tap + 1;
      }
    }
    game.Back();
    if (each.isOverSettings) game.Back();
    game.Run(0.5);
  }
}

TEST_F(SystemPopups, TheHubsSettingsKeepTheSoundOffAcrossARestartAndLeadToPrivacy) {
  game.Tap("Hub/Settings");
  game.Tap("SettingsPopup/Sound/Switch");
  EXPECT_EQ(Mixer::Level("Volume"), Mixer::kOff);

  game.Restart();
  game.EnterMenu();
  // Read before the settings are opened again, so the level must come from the saved setting and
  // not from the popup.
  EXPECT_EQ(Mixer::Level("Volume"), Mixer::kOff);
  game.Tap("Hub/Settings");
  game.Tap("SettingsPopup/Sound/Switch");
  EXPECT_GT(Mixer::Level("Volume"), Mixer::kOff);
  game.Tap("SettingsPopup/Privacy");
  game.Until("the consent panel", [&] { return game.IsShown("ConsentPanel"); });
}

// Privacy opens from the settings and goes back to them, so it lies exactly over them, with one ribbon and one close
// button in sight, on every shape.
TEST_F(SystemPopups, PrivacyLiesExactlyOverTheSettingsThatOpenIt) {
  const auto rect = [&](std::string_view window) {
    const Rect r = game.Find<RectTransform>(window).ScreenRect();
    // Rounded to a tenth, so that tiny float differences rarely matter, and a failure prints all
    // four numbers.
    return fmt::format("{:.1f}, {:.1f}, {:.1f} by {:.1f}", r.x, r.y, r.width, r.height);
  };
  game.Tap("Hub/Settings");
  game.Run(0.5);
  game.Tap("SettingsPopup/Privacy");
  game.Until("the consent panel", [&] { return game.IsShown("ConsentPanel"); });
  game.Run(0.5);
  game.Picture("popup_privacy");
  for (const IVec2 screen : {IVec2{540, 1200}, {540, 960}, {720, 960}}) {
    game.device.SetScreen(screen, screen.y > 1000 ? 48 : 0, screen.y > 1000 ? 24 : 0);
    game.Run(0.5);
    EXPECT_EQ(rect("ConsentPanel/Window"), rect("SettingsPopup/Window")) << screen.x << "x" << screen.y;
    // As tall as the settings, it has as much to show, not an empty band under its switch.
    const Rect content = game.Find<RectTransform>("ConsentPanel/Window/Content").ScreenRect();
    // Starts with the bounds crossed, so the first active child sets both. With no active child
    // the difference is minus the content's height and the check fails.
    float low = content.y + content.height, high = content.y;
    for (GameObject* child : game.Find("ConsentPanel/Window/Content").Children()) {
      if (!child->IsActive()) continue;
      const Rect rect = RectTransform::Of(*child).ScreenRect();
      low = std::min(low, rect.y);
      high = std::max(high, rect.y + rect.height);
    }
    EXPECT_GT(high - low, 0.85f * content.height) << screen.x << "x" << screen.y;
  }
  game.Back();
  EXPECT_FALSE(game.IsShown("ConsentPanel"));
  EXPECT_TRUE(game.IsShown("SettingsPopup"));
}

TEST_F(SystemPopups, ErasingAsksFirstThenQuitsToAFreshSave) {
  GameData::SetStage_Current(5);
  Screens::GetPopupSettings()->Show();
  for (const char* hidden : {"Notifications", "Rate", "Support"}) {
    EXPECT_FALSE(game.IsShown(fmt::format("FullSettingsPopup/{}", hidden))) << hidden;
  }
  game.Tap("Erase");
  game.Back();
  EXPECT_EQ(GameData::Stage_Current(), 5);
  game.Tap("Erase");
  game.Tap("ApprovedActionPopup/OK");
  EXPECT_TRUE(Runtime::IsQuitting());
  game.Restart();
  EXPECT_EQ(GameData::Stage_Current(), 0);
  EXPECT_FALSE(GameData::AgreeToTerms());
}

TEST_F(SystemPopups, NoticesHoldThePlayerUnlessTheyAllowAWayOut) {
  for (const bool isAllowed : {false, true}) {
    Screens::GetPopupUpdate()->Show({isAllowed});
    Picture("popup_update");
    game.Back();
    EXPECT_EQ(game.IsShown("UpdatePopup"), !isAllowed);
    // The pass that bars the way out leaves the popup open, so it is hidden by hand before the
    // next one shows.
    Screens::GetPopupUpdate()->Hide();
    Screens::GetPopupMaintenance()->Show({isAllowed});
    Picture("popup_maintenance");
    game.Back();
    EXPECT_EQ(game.IsShown("MaintenancePopup"), !isAllowed);
    Screens::GetPopupMaintenance()->Hide();
  }
  Screens::GetPopupRate()->Show();
  Picture("popup_rate");
  EXPECT_FALSE(game.IsShown("RatePopup/Rate"));
  EXPECT_FALSE(Runtime::IsQuitting());
}

TEST_F(SystemPopups, TheBackKeyClosesFromTheTopAndOnlyTwoQuickPressesOnNothingQuit) {
  // Opened first and yet closed first: Back goes by which popup lies on top, not by which opened
  // last.
  Screens::GetPopupApprovedAction()->Show({"Above", ""});
  Screens::GetPopupSettings()->Show();
  game.Back();
  EXPECT_FALSE(game.IsShown("ApprovedActionPopup"));
  EXPECT_TRUE(game.IsShown("FullSettingsPopup"));
  game.Back();
  game.Back();
  game.Run(0.3);
  // Second press on nothing, 0.3 s after the first: too late to quit, but it counts as a new first
  // press, so the one 0.1 s later quits.
  game.Back();
  EXPECT_FALSE(Runtime::IsQuitting());
  game.Run(0.1);
  game.Back();
  EXPECT_TRUE(Runtime::IsQuitting());
}

}  // namespace
