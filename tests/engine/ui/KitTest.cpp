/*
 * Builds one large page and a popup from the interface kit's templates and uses them as a player
 * would. The page is described wholly in JSON, including the clicks that open and close the popup,
 * so the test drives it through taps and typing alone. It takes a picture of the page and another
 * with the popup open, then checks that no text overflows its box, that the popup covers the page
 * and that closing it works. The steps build on one another, as each tap needs the state left by
 * the one before.
 */
#include "engine/ui/Ui.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

// Entries start from a template and override parts of it; a key with slashes, such as
// "Safe/Content", reaches a child the template already has, and a bare string stands for a
// template without changes. Popup starts inactive. Gift's click switches it on and Close switches
// it off, so both depend on its name. The test itself looks up Quest, Gift, Popup/Name, Main and
// Close, so these names cannot change alone. The raw string needs its delimiter because
// "Popup:SetActive(true)" contains the characters that would otherwise end it.
constexpr const char* kKitPage = R"json({"extends": "templates/kit/Canvas", "children": {
  "Page": {"extends": "templates/kit/Screen", "children": {
    "Header/Title": {"Text": {"_text": "THE KIT"}},
    "Safe/Content": {"ColumnLayout": {"_spacing": 26}, "children": {
      "Balances": {"RowLayout": {"_spacing": 36}, "children": {
        "Coins": {"extends": "templates/kit/Pill", "children": {"Label": {"Text": {"_text": "1,240"}}}},
        "Rare": {"extends": "templates/kit/Tag", "children": {"Label": {"Text": {"_text": "UNCOMMON"}}}},
        "On": {"extends": "templates/kit/Toggle", "Toggle": {"_isOn": true}},
        "Off": "templates/kit/Toggle"}},
      "Bars": {"RowLayout": {"_spacing": 36}, "children": {
        "Bar": {"extends": "templates/kit/Bar", "RectTransform": {"_size": [400, 52]}, "Slider": {"_value": 0.6},
                "children": {"Label": {"Text": {"_text": "12/20"}}}},
        "Low": {"extends": "templates/kit/Bar", "RectTransform": {"_size": [160, 52]}, "Slider": {"_value": 0.05}},
        "Slider": {"extends": "templates/kit/Slider", "RectTransform": {"_size": [300, 52]}, "Slider": {"_value": 0.4}}}},
      "Upgrade": {"extends": "templates/kit/Card", "RectTransform": {"_size": ["fill", 220]},
                  "RowLayout": {"_padding": [36, 16, 36, 36], "_spacing": 28}, "children": {
        "Cell": {"extends": "templates/kit/RewardCell", "RectTransform": {"_size": 140}, "Image": {"_color": "sky"},
                 "children": {"Amount": {"Text": {"_text": "12.5K"}}}},
        "Words": {"extends": "templates/kit/Body", "RectTransform": {"_size": "fill"}, "Text": {"_align": "left",
          "_color": "ink", "_text": "<size=56>Extra Shot</size>\nFires <color=forest>+1 bullet</color> for <sprite=art/icons/gem> 20"}}}},
      "Lists": {"RectTransform": {"_size": "fill"}, "ColumnLayout": {"_spacing": -6}, "children": {
        "Tabs": {"RowLayout": {"_spacing": 8, "_padding": [44, 0]}, "children": {
          "Daily": {"extends": "templates/kit/Tab", "children": {"Selected": {"active": true}, "Label": {"Text": {"_text": "Daily"}}}},
          "Weekly": {"extends": "templates/kit/Tab", "children": {"Badge": {"active": true}, "Label": {"Text": {"_text": "Weekly"}}}},
          "Feats": {"extends": "templates/kit/Tab", "children": {"Label": {"Text": {"_text": "Achievements"}}}}}},
        "Well": {"extends": "templates/kit/Well", "RectTransform": {"_size": "fill"}, "children": {
          "List": {"extends": "templates/kit/List", "RectTransform": {"_margin": [20, 6]}, "children": {"Items": {"children": {
            "Quest": {"extends": "templates/kit/Row", "children": {
              "Icon": "templates/kit/Icon",
              "Name": {"RectTransform": {"_size": "fill"}, "Text": {"_text": "Defeat 200 enemies", "_align": "left"}},
              "Claim": {"extends": "templates/kit/GreenButton", "RectTransform": {"_size": [250, 116]},
                        "children": {"Face/Label": {"Text": {"_text": "CLAIM"}}}}}}}}}}}}}},
      "Small": {"RowLayout": {"_spacing": 24}, "children": {
        "Gift": {"extends": "templates/kit/IconButton", "Button": {"Clicked": "Popup:SetActive(true)"}, "children": {
          "Icon": {"Image": {"_sprite": "art/icons/gift"}}, "Badge": {"active": true},
          "Label": {"active": true, "Text": {"_text": "Daily"}}}},
        "Plain": {"extends": "templates/kit/Button", "children": {"Face/Label": {"Text": {"_text": "LATER"}}}},
        "Dear": {"extends": "templates/kit/PriceButton", "RectTransform": {"_size": [360, 140]},
                 "Button": {"_interactable": false}, "children": {"Face/Label": {"Text": {"_text": "9,999"}}}}}},
      "Paid": {"RowLayout": {"_spacing": 24}, "children": {
        "Video": {"extends": "templates/kit/VideoButton", "children": {"Face/Label": {"Text": {"_text": "TAKE ALL"}}}},
        "Price": {"extends": "templates/kit/PriceButton", "children": {"Face/Label": {"Text": {"_text": "80"}}}}}},
      "Main": {"extends": "templates/kit/MainButton", "children": {"Face/Label": {"Text": {"_text": "BATTLE"}}}}}}}},
  "Popup": {"extends": "templates/kit/Popup", "active": false, "children": {
    "Header/Title": {"Text": {"_text": "DAILY GIFT"}},
    "Window/Close": {"Button": {"Clicked": "Popup:SetActive(false)"}},
    "Window/Content": {"children": {
      "Heading": {"extends": "templates/kit/Heading", "Text": {"_text": "Day 3"}},
      "Hint": {"extends": "templates/kit/Body",
               "Text": {"_text": "Come back tomorrow for <color=gold>even more</color>. A whole week of gifts ends in a chest."}},
      "Rewards": {"extends": "templates/kit/Well", "GridLayout": {"_spacing": 20, "_padding": 28, "_centerLastRow": true}, "children": {
        "Coins": {"extends": "templates/kit/RewardCell", "children": {"Amount": {"Text": {"_text": "500"}}}},
        "Gems": {"extends": "templates/kit/RewardCell", "Image": {"_color": "violet"},
                 "children": {"Icon": {"Image": {"_sprite": "art/icons/gem"}}, "Amount": {"Text": {"_text": "20"}}}},
        "Wait": {"Image": {"_sprite": "art/kit/disc", "_color": "teal", "_fill": "Clockwise", "_fillAmount": 0.7}}}},
      "Name": "templates/kit/TextField",
      "Quit": {"extends": "templates/kit/RedButton", "children": {"Face/Label": {"Text": {"_text": "GIVE UP"}}}}}}}}}})json";

// Lays each text out again in the size its rectangle has at this moment, so it has to run after
// the layout has given the boxes their sizes. The path in the message tells which of the many
// labels is too long.
void ExpectEveryTextFits(const GameObject& page) {
  for (const Text* text : page.GetAllInChildren<Text>()) {
    const Vec2 box = RectTransform::Of(text->Owner()).Size();
    // Empty texts are let through whatever the size of their box, since they have nothing that
    // could be cut off.
    EXPECT_FALSE(!text->Value().empty() && text->LaidOutIn(box).Overflows()) << text->Owner().Path();
  }
}

TEST(Kit, APageAndAPopupAreMadeFromIt) {
  support::Sandbox sandbox;
  const GameObject& page = sandbox.Spawn(kKitPage);
  GameObject& quest = sandbox.Find("Quest");
  // With the original this makes six rows in the list. They are added before time runs, so the
  // first picture shows them all.
  for (int i = 0; i < 5; ++i) Instantiate(quest, quest.Parent());
  sandbox.Run(0.5);
  sandbox.Picture("kit");

  // Clicks the button whose JSON entry switches the popup on; nothing in the test opens it
  // directly.
  sandbox.Tap("Gift");
  // The path is needed because each quest row also has a child called Name.
  sandbox.Tap("Popup/Name");
  // The text goes to the field tapped just before, so the two lines cannot change places.
  sandbox.Type("Player48213");
  sandbox.Run(0.5);
  sandbox.Picture("kit_popup");
  // `page` is the canvas above both the page and the popup, and the popup is open by now, with the
  // typed name in its field.
  ExpectEveryTextFits(page);
  EXPECT_LT(sandbox.Find<Image>("Dim").Alpha(), 1) << "the page shows through";
  // Main is still active but lies under the open popup, so a tap on it has to fail. If the popup
  // let touches through, this would throw nothing.
  EXPECT_THROW(sandbox.Tap("Main"), std::runtime_error);

  // Closes the popup through its own button, and the result is checked without running another
  // frame in between.
  sandbox.Tap("Close");
  EXPECT_FALSE(sandbox.IsShown("Popup"));
}

}  // namespace
