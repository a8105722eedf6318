// The look over a screen finds what is cut, covered or too small, and leaves alone a text's own decorations, a popup
// over the page and what a list is scrolled past.

#include <gmock/gmock.h>

#include "engine/ui/ScrollView.h"
#include "support/Page.h"
#include "support/ScreenAudit.h"

namespace {

using namespace engine;

/// Each flaw as its rule and the last names of its two objects.
std::vector<std::string> Found() {
  std::vector<std::string> found;
  const auto last = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
  for (const support::Flaw& flaw : support::AuditScreen()) {
    found.push_back(fmt::format("{}: {} / {}", flaw.rule, last(flaw.object), last(flaw.other)));
  }
  return found;
}

struct Case {
  const char* name;
  const char* children;
  std::vector<std::string> flaws;
};

const Case kCases[] = {
    {"a button with its label",
     R"("Go": {"RectTransform": {"_size": [300, 140]}, "Image": {}, "Button": {}, "children": {
        "Label": {"Text": {"_text": "GO"}}}})",
     {}},
    {"a patch drawn over a text",
     R"("Words": {"RectTransform": {"_size": [400, 80]}, "Text": {"_text": "Hello there"}},
        "Patch": {"RectTransform": {"_size": [100, 100]}, "Image": {}})",
     {"over a text: Words / Patch"}},
    {"a text's own decorations and its background's",
     R"("Plate": {"RectTransform": {"_size": [400, 120]}, "Image": {}, "children": {
        "Words": {"Text": {"_text": "Hello there"}, "children": {"Underline": {"Image": {}}}},
        "Shine": {"Image": {}}}})",
     {}},
    {"a button half off the screen",
     R"("Go": {"position": [100, 0], "RectTransform": {"_anchor": "right", "_size": [300, 140]}, "Image": {},
               "Button": {}})",
     {"outside: Go / the safe area (right)"}},
    {"a text cut by a mask",
     R"("Mask": {"RectTransform": {"_size": [200, 100]}, "RectMask": {}, "children": {
        "Words": {"RectTransform": {"_size": [600, 80]}, "Text": {"_text": "Far too long for it", "_shrinkTo": 1}}}})",
     {"outside: Words / Mask (left+right)"}},
    {"a button too small for a finger, and one that reaches further than it is drawn",
     R"("Small": {"position": [-200, 0], "RectTransform": {"_size": 80}, "Image": {}, "Button": {}},
        "Reaching": {"position": [200, 0], "RectTransform": {"_size": 80, "_reach": 20}, "Image": {}, "Button": {}})",
     {"too small: Small / 80x80"}},
    {"a button under a patch, and one whose corner a badge touches",
     R"("Hidden": {"position": [-300, 0], "RectTransform": {"_size": [300, 140]}, "Image": {}, "Button": {}},
        "Patch": {"position": [-300, 0], "RectTransform": {"_size": 100}, "Image": {}},
        "Marked": {"position": [300, 0], "RectTransform": {"_size": [300, 140]}, "Image": {}, "Button": {}},
        "Badge": {"position": [450, 70], "RectTransform": {"_size": 60}, "Image": {}})",
     {"over a button: Hidden / Patch"}},
    {"a popup over the page",
     R"("Words": {"RectTransform": {"_size": [400, 80]}, "Text": {"_text": "Hello there"}},
        "Popup": {"children": {
          "Dim": {"Image": {"_color": "ink/85"}, "TouchBlocker": {}},
          "Window": {"RectTransform": {"_size": [600, 400]}, "Image": {}}}})",
     {}},
};

TEST(ScreenAudit, FindsWhatIsCutCoveredOrTooSmallAndNothingElse) {
  for (const Case& test : kCases) {
    support::Sandbox sandbox;
    support::SpawnPage(sandbox, test.children);
    EXPECT_THAT(Found(), testing::ElementsAreArray(test.flaws)) << test.name;
  }
}

// A list shows its first item whole until a finger moves it; one that code has moved past its start cuts that item off
// for no reason.
TEST(ScreenAudit, AListCutsItsItemsOnlyAtItsFarEndUntilAFingerMovesIt) {
  std::string cards;
  for (int i = 0; i < 8; ++i) {
    cards += fmt::format(R"({}"Card{}": {{"RectTransform": {{"_size": [200, 200]}}, "children": {{
      "Label": {{"Text": {{"_text": "WWWWW", "_shrinkTo": 1}}}}}}}})",
                         i ? "," : "", i);
  }
  support::Sandbox sandbox;
  support::SpawnPage(sandbox, R"("Row": {"extends": "templates/kit/Strip", "RectTransform": {"_size": [900, 220]},
    "children": {"Items": {"children": {)" +
                                  cards + "}}}}");
  EXPECT_THAT(Found(), testing::IsEmpty()) << "at rest";

  auto& list = sandbox.Find<ScrollView>();
  // Its left edge through the middle of the second card's label.
  list.SetNormalizedPosition(332.f / 876);
  sandbox.Step();
  EXPECT_THAT(Found(), testing::Contains(testing::HasSubstr("outside: Label / Row (left)"))) << "moved by code";

  sandbox.Drag({0.6f, 0.5f}, {0.5f, 0.5f});
  sandbox.Step(30);
  EXPECT_GT(list.NormalizedPosition(), 0);
  EXPECT_THAT(Found(), testing::IsEmpty()) << "moved by a finger";
}

// A label on the field is looked for where the camera draws it, in the middle of its box.
TEST(ScreenAudit, FindsTheInterfaceOverALabelOnTheField) {
  for (const bool isCovered : {true, false}) {
    support::Sandbox sandbox(R"({"Camera": {}, "children": {"Label": {"WorldText": {"_box": [4, 0],
      "_style": {"wraps": true}, "_text": "Mind the gap"}}}})");
    support::SpawnPage(sandbox, fmt::format(R"("Patch": {{"position": [{}, 0], "RectTransform": {{"_size": 60}},
      "Image": {{}}}})",
                                            isCovered ? 0 : 400));
    EXPECT_THAT(Found(), testing::ElementsAreArray(isCovered ? std::vector<std::string>{"over a text: Label / Patch"}
                                                             : std::vector<std::string>{}))
        << (isCovered ? "under the patch" : "beside it");
  }
}

}  // namespace
