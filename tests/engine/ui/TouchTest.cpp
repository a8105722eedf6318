/*
 * Drives the interface with simulated fingers and keys, and checks who gets a touch, when it
 * becomes a click, how lists scroll and how a text field edits. The fixture owns one sandbox and a
 * string of clicks; Open spawns a page and makes its buttons append their names to that string, so
 * a test reads both which buttons were clicked and in what order. Press, Move and Lift take
 * positions as fractions, while events sent straight to the device use pixels.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "support/Page.h"

namespace {

using namespace engine;
using support::SpawnPage;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Touches : public testing::Test {
 protected:
  /// Opens a page and notes the clicks of all its buttons.
  GameObject& Open(std::string_view children) {
    GameObject& page = SpawnPage(sandbox, children);
    // Inactive buttons are subscribed too, so one that is shown later in a test is also noted.
    for (Button* button : page.GetAllInChildren<Button>(Inactive::Include)) {
      button->Clicked.Subscribe(button, [this, button] { clicks += button->Owner().Name(); });
    }
    return page;
  }

  // Opens 26 rows, each 200 tall, in a list of 900, so that most rows start out clipped and have
  // to be scrolled to. Each row is a button named by its letter.
  ScrollView& OpenList() {
    std::string rows;
    for (char name = 'A'; name <= 'Z'; ++name) {
      rows += fmt::format(R"({}"{}": {{"RectTransform": {{"_size": ["fill", 200]}}, "Button": {{}}}})",
                          rows.empty() ? "" : ",", name);
    }
    Open(R"("List": {"extends": "templates/kit/List", "RectTransform": {"_size": 900},
      "children": {"Items": {"children": {)" +
         rows + "}}}}");
    return sandbox.Find<ScrollView>();
  }

  void TapMiddle() {
    sandbox.Press({0.5f, 0.5f});
    sandbox.Lift();
  }

  support::Sandbox sandbox;
  std::string clicks;
};

TEST_F(Touches, AClickNeedsTheFingerToLiftOnTheButton) {
  Open(R"("A": {"RectTransform": {"_size": 200}, "Button": {}}, "Picture": {"Image": {}})");
  const auto& button = sandbox.Find<Button>();
  // Neither leaving the button before lifting nor sliding onto it from outside may click, and a
  // cancelled touch has to release the button as well.
  sandbox.Drag({0.5f, 0.5f}, {0.9f, 0.5f});
  sandbox.Drag({0.9f, 0.5f}, {0.5f, 0.5f});
  sandbox.Press({0.5f, 0.5f});
  sandbox.device.Send({PlatformEvent::Kind::TouchCancel});
  sandbox.Step();
  EXPECT_EQ(clicks, "");
  EXPECT_FALSE(button.IsPressed());

  // With game time stopped, the button must still shrink under the finger and still click.
  Time::SetScale(0);
  sandbox.Press({0.5f, 0.5f});
  sandbox.Run(0.2);
  EXPECT_LT(button.BranchScale(), 0.95f);
  sandbox.Move({0.9f, 0.5f});
  // The press began on the button, so sliding off and back before lifting counts as one click.
  sandbox.Move({0.52f, 0.5f});
  sandbox.Lift();
  EXPECT_EQ(clicks, "A");
}

TEST_F(Touches, ASecondFingerPressesNothing) {
  Open(R"("A": {"RectTransform": {"_size": 200}, "Button": {}})");
  // The first finger rests on nothing, yet while it is down a second one cannot press the button
  // in the middle.
  sandbox.Press({0.1f, 0.1f});
  sandbox.device.Send({PlatformEvent::Kind::TouchDown, 1, {515, 915}});
  sandbox.device.Send({PlatformEvent::Kind::TouchUp, 1, {515, 915}});
  sandbox.Step();
  EXPECT_EQ(clicks, "");
}

TEST_F(Touches, TheFrontMostTakerGetsTheTouch) {
  Open(R"("A": {"Canvas": {"_sortOrder": 1}, "Button": {}}, "B": {"Button": {}},
          "Group": {"CanvasGroup": {}, "children": {"C": {"Button": {}}}})");
  // Taps and empties the record, so that each check sees the result of one tap only. All three
  // buttons cover the middle, so the order in front decides.
  const auto clicked = [&] {
    TapMiddle();
    return std::exchange(clicks, "");
  };
  EXPECT_EQ(clicked(), "A");
  // While the others are frozen, B gets the tap although A and C lie in front of it.
  FreezeAllBut(sandbox.Find("B"));
  EXPECT_EQ(clicked(), "B");
  Thaw();
  // A button that is not interactable still takes the touch, so nothing behind it is clicked.
  sandbox.Find<Button>("A").SetInteractable(false);
  EXPECT_EQ(clicked(), "");
  sandbox.Find<Canvas>("A").SetSortOrder(-1);
  EXPECT_EQ(clicked(), "C");
  sandbox.Find<CanvasGroup>().SetInteractable(false);
  EXPECT_EQ(clicked(), "");
}

TEST_F(Touches, APressEndsHarmlesslyWhenItsButtonGoesOrIsCovered) {
  Open(R"("A": {"Button": {}}, "B": {"Button": {}}, "Cover": {"active": false, "TouchBlocker": {}})");
  sandbox.Press({0.5f, 0.5f});
  // B is in front and holds the press. Lifting after it is gone must not pass the click on to A
  // beneath it.
  sandbox.Find("B").Destroy();
  sandbox.Step();
  sandbox.Lift();
  sandbox.Press({0.5f, 0.5f});
  // A blocker that appears during the press ends it, so lifting under the cover does not click A.
  sandbox.Find("Cover").SetActive(true);
  sandbox.Step();
  sandbox.Lift();
  EXPECT_EQ(clicks, "");
  EXPECT_FALSE(sandbox.Find<Button>("A").IsPressed());
}

TEST_F(Touches, AFlickCancelsThePressAndCoasts) {
  ScrollView& list = OpenList();
  EXPECT_EQ(list.NormalizedPosition(), 1);
  // The list is centred, so its lower edge is at (1830 - 900) / 2 = 465, and a point at height 100
  // is below it.
  EXPECT_FALSE(IsOverInterface({515, 100})) << "a row that is clipped away";

  sandbox.Drag({0.5f, 0.45f}, {0.5f, 0.6f}, 0.1);
  // The position runs from 1 at the start to 0 at the end, so coasting onward lowers it further
  // after the finger has gone. The drag began on a row, whose press must be dropped.
  const float released = list.NormalizedPosition();
  sandbox.Run(4);
  EXPECT_LT(list.NormalizedPosition(), released - 0.1f);
  EXPECT_EQ(list.Velocity(), 0);
  EXPECT_EQ(clicks, "");
}

TEST_F(Touches, AListSpringsBackFromBeyondItsEnds) {
  ScrollView& list = OpenList();
  // Pulling down at the start takes the list past 1, and the spring has to end on exactly 1, not
  // near it.
  sandbox.Drag({0.5f, 0.7f}, {0.5f, 0.3f});
  EXPECT_GT(list.NormalizedPosition(), 1);
  sandbox.Run(1);
  EXPECT_EQ(list.NormalizedPosition(), 1);

  list.SetNormalizedPosition(0);
  EXPECT_TRUE(support::LiesAt(sandbox.Find("Z"), {65, 481, 900, 200}));
  // With only A left the content is shorter than the list, so the old offset is out of range and
  // has to settle back to zero.
  for (GameObject* row : list.Content().Owner().Children()) row->SetActive(row->Name() == "A");
  sandbox.Run(1.5);
  EXPECT_EQ(list.Content().AnchoredPosition(), Vec2(0));
}

TEST_F(Touches, TheDriverDragsAListToReachItsTarget) {
  OpenList();
  // Going to the last row, then the middle, then the first makes the driver scroll both ways.
  for (const char* name : {"Z", "M", "A"}) sandbox.Tap(name);
  EXPECT_EQ(clicks, "ZMA");
}

TEST_F(Touches, TheDriverTapsWhatAPlayerCouldAndSaysWhyNot) {
  Open(R"("Under": {"RectTransform": {"_size": 200}, "Button": {}},
          "Away": {"position": [2000, 0], "Button": {}},
          "First": "templates/kit/Popup", "Hidden": {"extends": "templates/kit/Popup", "active": false},
          "Second": {"extends": "templates/kit/Popup", "children": {
            "Header/Title": {"Text": {"_text": "Two"}}, "Window/Close": {"Button": {"Clicked": "Second:Destroy"}}}})");
  // Each refusal has to give its own reason; for a covered button that is the object lying over
  // it.
  const std::pair<const char*, const char*> refusals[] = {{"Nothing", "no such object"},
                                                          {"Hidden/Close", "is inactive"},
                                                          {"Away", "is off screen"},
                                                          {"Under", "Second/Window"}};
  for (const auto& refusal : refusals) {
    EXPECT_THAT([&] { sandbox.Tap(refusal.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(refusal.second)));
  }
  EXPECT_EQ(sandbox.TextOf("Title"), "Two");
  // First has a Close as well, so a bare name has to find the one in the front popup.
  sandbox.Tap("Close");
  EXPECT_FALSE(sandbox.IsShown("Second"));
  EXPECT_TRUE(sandbox.IsShown("First/Close"));
}

TEST_F(Touches, TogglesAndSlidersFollowTheFinger) {
  Open(R"("Switch": {"extends": "templates/kit/Toggle", "position": [0, 400]}, "Volume": "templates/kit/Slider")");
  std::vector<bool> changes;
  auto& toggle = sandbox.Find<Toggle>();
  toggle.ValueChanged.Subscribe(&toggle, [&](bool isOn) { changes.push_back(isOn); });
  // Setting it silently raises no event, so the single change recorded is the one from the tap.
  toggle.SetOnSilently(true);
  sandbox.Tap("Switch");
  EXPECT_EQ(changes, std::vector{false});
  EXPECT_FALSE(sandbox.IsShown("Switch/On"));

  TapMiddle();
  EXPECT_NEAR(sandbox.Find<Slider>().Value(), 0.5f, 0.01f);
  // The finger leaves the slider upward and to the right, and the slider keeps following it,
  // stopping at its maximum of 1.
  sandbox.Drag({0.5f, 0.5f}, {0.99f, 0.2f});
  EXPECT_EQ(sandbox.Find<Slider>().Value(), 1);
}

TEST_F(Touches, AFieldEditsWholeCharactersThatTheFontHasUpToItsLength) {
  Open(R"("Name": {"extends": "templates/kit/TextField", "TextField": {"_maxLength": 4}})");
  auto& field = sandbox.Find<TextField>();
  std::string submitted;
  field.Submitted.Subscribe(&field, [&](const std::string& text) { submitted = text; });
  EXPECT_FALSE(sandbox.IsShown("Name/Counter"));
  sandbox.Tap("Name");
  EXPECT_EQ(sandbox.TextOf("Name/Counter"), "0/4");
  const Color counterColor = sandbox.Find<Text>("Name/Counter").Color();
  // Letters the font cannot draw are refused, rather than shown as question marks.
  sandbox.Type("Zo\xF0\x9F\x98\x80\xE6\xBC\xA2\xFFé\b\tëyéx");
  // The first é goes in and the backspace removes it whole; then ë and y fill the field, and the
  // last two letters are refused. The limit counts characters: these four take five bytes in
  // UTF-8.
  EXPECT_EQ(sandbox.TextOf("Name"), "Zoëy");
  EXPECT_EQ(sandbox.TextOf("Name/Counter"), "4/4");
  EXPECT_EQ(sandbox.Find<Text>("Name/Counter").Color(), Color::Parse("brick")) << "the limit is reached";
  sandbox.Type("\b");
  EXPECT_EQ(sandbox.Find<Text>("Name/Counter").Color(), counterColor);
  sandbox.Type("y\n");
  EXPECT_EQ(submitted, "Zoëy");
  EXPECT_FALSE(sandbox.device.IsTextInputOn());
  EXPECT_FALSE(sandbox.IsShown("Name/Counter"));

  sandbox.Tap("Name");
  // Hiding a field in the middle of an edit has to put the keyboard away too.
  field.Owner().SetActive(false);
  EXPECT_FALSE(sandbox.device.IsTextInputOn());
}

TEST_F(Touches, KeysTypedInTheFrameOfATapReachTheFieldBeforeTheTapIsHandled) {
  Open(
      R"("Name": "templates/kit/TextField", "OK": {"RectTransform": {"_anchor": "top-right", "_size": 200}, "Button": {}})");
  const auto& field = sandbox.Find<TextField>();
  std::vector<std::string> read;
  sandbox.Find<Button>("OK").Clicked.Subscribe(&field, [&] { read.push_back(field.Value()); });
  sandbox.Tap("Name");
  sandbox.Type("50");
  sandbox.TypeAndTap("00", "OK");
  // Keys are taken once a frame, even by a field that gets the keyboard in the middle of it.
  sandbox.Tap("Name");
  // Two backspaces turn 5000 into 50, and the 1 makes 501. Taking the same keys twice in the frame
  // would leave 51.
  sandbox.TypeAndTap("\b\b1", "Name");
  EXPECT_EQ(read, std::vector<std::string>{"5000"});
  EXPECT_EQ(field.Value(), "501");
  EXPECT_TRUE(sandbox.device.IsTextInputOn());
}

TEST_F(Touches, AFieldsCaretBlinksWhileItHasTheKeyboardAndShowsAtOnceAfterAKey) {
  Open(R"("Name": "templates/kit/TextField")");
  const Image& caret = sandbox.Find<Image>("Name/Caret");
  const auto seen = [&] { return caret.IsEnabled() && caret.Tint() == kWhite; };
  EXPECT_FALSE(caret.IsEnabled());
  sandbox.Tap("Name");
  std::string blinks;
  // Samples two seconds in tenths. The pattern allows a sample or so of drift at each change, and
  // the second blink may be cut short.
  for (int tenth = 0; tenth < 20; ++tenth) {
    sandbox.Run(0.1);
    blinks += seen() ? '|' : ' ';
  }
  EXPECT_THAT(blinks, testing::MatchesRegex("\\|{4,6} {3,5}\\|+ *")) << "on for about 0.6 s of every second";
  sandbox.Type("a");
  EXPECT_TRUE(seen());
  sandbox.Type("\n");
  EXPECT_FALSE(caret.IsEnabled());
}

}  // namespace
