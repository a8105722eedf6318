// Every switch of every popup shows its value by the side of its knob, once the knob has had its time to move.

#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "foundation/widgets/UIToggle.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/core/SettingsPopups.h"
#include "support/Game.h"
#include "support/ScreenAudit.h"

namespace {

using namespace engine;
using foundation::UIToggle;

/// Longer than any switch's slide.
constexpr double kMoveSeconds = 0.5;

struct Popup {
  std::string_view name;
  std::function<void(support::Game&)> open;
};

// A switch outside these popups fails the first check of the test, so a new popup with switches
// needs an entry here. `open` starts from the menu.
const Popup kPopups[] = {
    {"SettingsPopup", [](support::Game& game) { game.Tap("Hub/Settings"); }},
    {"FullSettingsPopup", [](support::Game&) { menu::ScreensReferenceManager::GetPopupSettings()->Show(); }},
    {"ConsentPanel",
     [](support::Game& game) {
       game.Tap("Hub/Settings");
       game.Tap("SettingsPopup/Privacy");
     }},
};

/// The field named `wanted` of a component, read through what it declares of itself.
template <class Field, class Owner>
Field FieldOf(const Owner& owner, std::string_view wanted) {
  // Stays default-constructed when no declared field has both this name and a type that converts
  // to `Field`, so the strings that callers pass must follow the components' own names.
  Field found{};
  Owner::Reflect([&](std::string_view name, auto member) {
    // The two conditions are nested because `owner.*pointer` is ill-formed outside a call when the
    // pointer is to a member function; joined by && they would not compile for such a member.
    if constexpr (std::is_member_object_pointer_v<decltype(member.kPointer)>) {
      if constexpr (std::is_convertible_v<decltype(owner.*member.kPointer), Field>) {
        if (name == wanted) found = owner.*member.kPointer;
      }
    }
  });
  return found;
}

// One view of both toggle types. It owns nothing: the pointers, and the one held by `value`, last
// only as long as the scene's objects, so the list is built anew after a restart.
struct Switch {
  GameObject* object;
  GameObject* knob;
  std::function<bool()> value;
};

std::vector<Switch> SwitchesUnder(GameObject& root) {
  std::vector<Switch> found;
  for (UIToggle* toggle : root.GetAllInChildren<UIToggle>(Inactive::Include)) {
    const Ref<RectTransform> knob = FieldOf<Ref<RectTransform>>(*toggle, "_handleTransform");
    found.push_back({&toggle->Owner(), &knob->Owner(), [toggle] { return toggle->Value(); }});
  }
  for (Toggle* toggle : root.GetAllInChildren<Toggle>(Inactive::Include)) {
    found.push_back(
        {&toggle->Owner(), FieldOf<Ref<GameObject>>(*toggle, "_knob").Get(), [toggle] { return toggle->IsOn(); }});
  }
  return found;
}

/// The side that the knob shows, as the value that it stands for.
bool KnobSaysOn(const Switch& toggle) {
  // The comparison is strict, so a knob resting exactly in the middle reads as off.
  return RectTransform::Of(*toggle.knob).ScreenCenter().x > RectTransform::Of(*toggle.object).ScreenCenter().x;
}

bool IsMendedElsewhere(std::string_view popup, const GameObject& toggle) {
  const support::Flaw flaw{"knob", toggle.Path(), ""};
  return std::any_of(support::kMendedElsewhere.begin(), support::kMendedElsewhere.end(),
                     [&](const support::FlawCase& known) { return known.Fits(popup, flaw); });
}

TEST(Switches, EverySwitchOfEveryPopupShowsItsValueByItsKnob) {
  support::Game game;
  game.EnterMenu();
  // A switch in a popup that this table does not open would go unchecked.
  for (const auto& scene : Scenes::Loaded()) {
    for (const Switch& toggle : SwitchesUnder(scene->Root())) {
      // The slash makes the match stop at the end of an object's name and demands that the switch
      // lies below that object.
      const bool isKnown = std::any_of(std::begin(kPopups), std::end(kPopups), [&](const Popup& popup) {
        return toggle.object->Path().find(std::string(popup.name) + "/") != std::string::npos;
      });
      EXPECT_TRUE(isKnown) << toggle.object->Path() << " is in no popup that the test opens";
    }
  }

  for (const Popup& popup : kPopups) {
    game.Restart();
    game.EnterMenu();
    popup.open(game);
    game.Until(popup.name, [&] { return game.IsShown(popup.name); });
    game.Run(kMoveSeconds);
    int seen = 0;
    for (const Switch& toggle : SwitchesUnder(game.Find(popup.name))) {
      if (!toggle.object->IsActive()) continue;
      ++seen;
      const bool isPending = IsMendedElsewhere(popup.name, *toggle.object);
      // Three looks cover both values whatever the switch starts with, and the second tap puts it
      // back.
      for (const char* step : {"as opened", "after a tap", "after a second tap"}) {
        if (step != std::string_view("as opened")) {
          game.Tap(*toggle.object);
          game.Run(kMoveSeconds);
        }
        // Comes after the taps, so a switch on the known list is still driven and just its
        // comparison is left out.
        if (isPending) continue;
        EXPECT_EQ(KnobSaysOn(toggle), toggle.value())
            << popup.name << ": " << toggle.object->Path() << " " << step << " is " << (toggle.value() ? "on" : "off")
            << " with its knob on the other side";
      }
    }
    // Without this, a popup whose switches were all inactive would pass with nothing compared.
    EXPECT_GT(seen, 0) << popup.name << " shows no switch";
    game.Back();
  }
}

}  // namespace
