/*
 * Finds the way from any state of the game to a quiet hub, and from there into a run.
 * `ReturnToHub` repeats one small step per stride: each `StepHome` looks at the game afresh and
 * makes at most a move or two, so nothing has to be remembered but the attempt number and the
 * count of calm strides.
 */
#include "endurance/WayHome.h"

#include "engine/core/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/LevelLoader.h"
#include "menu/hub/Screen_MainMenu.h"
#include "menu/startup/MenuManager.h"
#include "progress/gamedata/GameData.h"

namespace endurance {

using namespace menu;

namespace {

// Measured on the device's clock, not in real time: at `kStride` it allows about 1200 strides,
// fewer when the moves take time themselves.
constexpr double kPatienceSeconds = 120;
/// Long frames, since nothing here depends on timing.
constexpr double kStride = 0.1;

bool IsAnyScreenOpen(const support::Game& game) {
  for (const char* layer : {"MenuCanvas/Tabs", "MenuCanvas/Popups", "MenuCanvas/Notices"}) {
    for (const GameObject* screen : game.Find(layer).Children()) {
      if (screen->IsActive()) return true;
    }
  }
  return false;
}

bool HasMoreToShow() {
  return GameData::Stage_Pending().IsWaiting || !GameData::New_UnlockedId().empty() ||
         GameData::Player_Level_UI() != GameData::Player_Level() || GameData::Player_Exp_UI() != GameData::Player_Exp();
}

/// Each try presses the next of the buttons that lead out, since one may go nowhere: a card that asks for a video when
/// none can be had.
void StepOutOfRun(support::Game& game, int attempt) {
  std::vector<GameObject*> ways;
  for (Button* button : Scenes::Find(kGameScene)->Root().GetAllInChildren<Button>()) {
    GameObject& object = button->Owner();
    const std::string path = object.Path();
    const auto has = [&](const char* name) { return path.find(name) != path.npos; };
    // Continue on the pause screen is left out, since it would lead back into the run.
    const bool leadsOut = has("/Leave") || has("/Skip") || has("/Card") || (has("/Continue") && !has("/PauseScreen"));
    if (leadsOut && button->IsInteractable() && IsInReach(object)) ways.push_back(&object);
  }
  if (!ways.empty()) {
    // The list is rebuilt on each call. If it stays at three buttons, attempts 3, 4, 5 and 6 press
    // the first, second, third and first again.
    game.Press(RectTransform::Of(*ways[attempt % ways.size()]).ScreenCenter() / Display::Size());
    return game.Lift();
  }
  // If Leave is shown but cannot be pressed yet, this waits, as another back could close the pause
  // screen.
  if (!game.IsShown("PauseScreen/Leave")) game.Back();
}

/// True if there was nothing left to do.
bool StepHome(support::Game& game, int attempt) {
  if (game.IsVideoShowing() || LevelLoader::IsLoading()) return false;
  if (game.IsShown("ConsentPanel")) {
    game.Back();
  } else if (Scenes::IsLoaded(kGameScene)) {
    StepOutOfRun(game, attempt);
  } else if (!Scenes::IsLoaded(kMenuScene) || !game.Find<MenuManager>().HasArrived()) {
    if (game.IsShown("TermsPopup")) game.Tap("TermsPopup/Accept");
    game.EnterMenu();
  } else if (IsAnyScreenOpen(game)) {
    game.Back();
  } else {
    // An empty screen is not enough: a popup may be due, or something may still cover the Battle
    // button.
    return !HasMoreToShow() && IsInReach(game.Find("Hub/Battle"));
  }
  return false;
}

std::string ButtonsInReach() {
  std::string paths;
  for (const auto& scene : Scenes::Loaded()) {
    for (Button* button : scene->Root().GetAllInChildren<Button>()) {
      if (IsInReach(button->Owner())) paths += "\n  " + button->Owner().Path();
    }
  }
  return paths;
}

}  // namespace

bool IsInReach(GameObject& object) {
  // What lies on top at that point decides, so a cover puts the object out of reach, while a hit
  // on a child of the object counts.
  const GameObject* hit = InterfaceAt(RectTransform::Of(object).ScreenCenter());
  return hit && hit->IsWithin(object);
}

void ReturnToHub(support::Game& game) {
  const double deadline = game.device.Seconds() + kPatienceSeconds;
  // One popup may follow another a frame later.
  for (int calmStrides = 0, attempt = 0; calmStrides < 2; game.Step(1, kStride), ++attempt) {
    if (Runtime::IsQuitting()) game.Restart();
    // Calm strides must follow one another: calm, popup, calm, calm counts 1, 0, 1, 2 and only
    // then ends.
    calmStrides = StepHome(game, attempt) ? calmStrides + 1 : 0;
    if (game.device.Seconds() > deadline) throw std::runtime_error("no way to the hub; in reach:" + ButtonsInReach());
  }
}

void StartRun(support::Game& game) {
  while (GameData::Stage_Selected() > GameData::Stage_Current()) game.Tap("Hub/Previous");
  game.Tap("Hub/Battle");
  // Both conditions are needed, because the two scenes can be loaded at once during the change.
  game.Until("the run", [] { return Scenes::IsLoaded(kGameScene) && !Scenes::IsLoaded(kMenuScene); });
  game.WaitForFade();
}

}  // namespace endurance
