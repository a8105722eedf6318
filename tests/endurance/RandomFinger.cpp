/*
 * Plays the game like a careless user on an unreliable device. `Act` draws one action, which picks
 * points through `AnyButton` or `AnyPoint`, sends them through `Touch` and steps the game so that
 * it can react. The other actions send device events or change the screen, the clock or the video
 * faults. `Act` can be called again and again, since it restarts a game that is quitting.
 */
#include "endurance/RandomFinger.h"

#include "endurance/WayHome.h"
#include "engine/core/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/LevelLoader.h"
#include "foundation/publisher/standin/StandInPublisher.h"
#include "run/core/GameClock.h"

namespace endurance {

using namespace run;
using Kind = PlatformEvent::Kind;

void RandomFinger::Act() {
  // It mostly steers while there is something to steer, or no run would ever come to its end.
  if (Scenes::IsLoaded(kGameScene) && !GameClock::IsPaused() && !OneIn(8)) return Drag();

  // Out of 100 rolls, 55 tap a button, 8 tap two, 5 tap anywhere, 6 drag, 6 go back, 12 wait and 8
  // upset the device.
  const int roll = _random.Range(0, 100);
  if (roll < 55) {
    TapButton();
  } else if (roll < 63) {
    TapTwoButtons();
  } else if (roll < 68) {
    TapAt(AnyPoint());
  } else if (roll < 74) {
    Drag();
  } else if (roll < 80) {
    _game.Back();
  } else if (roll < 92) {
    Wait();
  } else {
    Upset();
  }
  if (_game.device.IsTextInputOn()) Type();
  // An action may have made the program quit, and the next one needs a running game.
  if (Runtime::IsQuitting()) _game.Restart();
}

void RandomFinger::TapButton(const GameObject* within) {
  // The point is chosen once, so repeated taps land on whatever has meanwhile appeared in that
  // place.
  const Vec2 point = AnyButton(within);
  do {
    TapAt(point);
  } while (OneIn(4));
  _game.Step(_random.Range(0, 12));
}

void RandomFinger::TapAt(Vec2 point) {
  Touch(Kind::TouchDown, point);
  // Zero steps put the press and the release into the same frame, while 60 make a long hold.
  _game.Step(OneIn(25) ? 60 : _random.Range(0, 3));
  Touch(OneIn(25) ? Kind::TouchCancel : Kind::TouchUp, point);
  // Sent before the next step, so the game meets the release and the back key together.
  if (OneIn(25)) _game.device.Send({Kind::Back});
  _game.Step();
}

void RandomFinger::TapTwoButtons() {
  const Vec2 points[] = {AnyButton(), AnyButton()};
  // Both fingers are down before either lifts. The order is drawn anew for each phase, so the
  // first one down may lift first or last.
  for (const Kind kind : {Kind::TouchDown, Kind::TouchUp}) {
    const int first = _random.Range(0, 2);
    for (const int finger : {first, 1 - first}) {
      Touch(kind, points[finger], finger);
      _game.Step(_random.Range(0, 2));
    }
  }
  _game.Step();
}

void RandomFinger::Drag() {
  Vec2 point = AnyPoint();
  Touch(Kind::TouchDown, point);
  const double frame = OneIn(2) ? 0.05 : support::Driver::kFrame;
  for (int strokes = _random.Range(1, 4); strokes > 0; --strokes) {
    const Vec2 goal = AnyPoint();
    for (int frames = _random.Range(1, 25); frames > 0; --frames) {
      _game.Step(1, frame);
      // Covers a fifth of the remaining way per frame: from 100 away it moves 20, then 16. The
      // goal is never quite reached, and the next stroke goes on from where the finger is.
      point = Lerp(point, goal, 0.2f);
      Touch(Kind::TouchMove, point);
    }
  }
  Touch(Kind::TouchUp, point);
  _game.Step();
}

void RandomFinger::Wait() { _game.Step(_random.Range(1, 40), OneIn(2) ? 0.1 : support::Driver::kFrame); }

void RandomFinger::Upset() {
  constexpr void (RandomFinger::*kUpsets[])() = {&RandomFinger::Resize, &RandomFinger::JumpCalendar,
                                                 &RandomFinger::SpoilVideos, &RandomFinger::SendToBackground};
  OneIn(30) ? _game.Restart() : (this->*kUpsets[_random.Range(0, Count(kUpsets))])();
  _game.Step();
}

// The smallest height, 100, still gives upper ends of 6 and 4 below, so neither range is empty.
void RandomFinger::Resize() {
  const IVec2 size{_random.Range(100, 1500), _random.Range(100, 2600)};
  // A window that is being minimised may have no size for a moment.
  if (OneIn(5)) {
    _game.device.SetScreen({0, 0});
    _game.Step();
  }
  _game.device.SetScreen(size, _random.Range(0, size.y / 16), _random.Range(0, size.y / 24));
  // Drawing is too slow for every frame.
  if (OneIn(4)) _game.Look();
}

void RandomFinger::JumpCalendar() {
  constexpr float kReachInDays[] = {0.1f, 1.5f, 1.5f, 10, 60, 20'000};
  const float reach = kReachInDays[_random.Range(0, Count(kReachInDays))];
  // Jumps lean forward: a reach of 10 days goes from 4 days back to 10 ahead.
  _game.device.SetLocalTime(_game.device.LocalTime() + TimeSpan::FromDays(reach * _random.Range(-0.4f, 1.f)));
}

void RandomFinger::SpoilVideos() {
  StandInPublisher::Shared().videoFaults = {OneIn(6), OneIn(4), OneIn(2) ? _random.Range(0.f, 8.f) : 0};
}

void RandomFinger::SendToBackground() {
  _game.device.Send({Kind::FocusLost});
  // A third of the calls stop at the lost focus, so the game is stepped on without being hidden.
  // In the others, two frames of up to 5000 seconds pass while it is hidden.
  if (OneIn(3)) return;
  _game.device.Send({Kind::Hidden});
  _game.Step(2, _random.Range(0.f, 5000.f));
  _game.device.Send({Kind::Shown});
}

void RandomFinger::Type() {
  // The lone \xff can never occur in valid UTF-8, and the long row of backspaces may delete more
  // than was typed.
  constexpr const char* kKeys[] = {"a", "Wm", " ", "\b", "\b\b\b\b\b\b", "<b>", "\"\\", "{}", "é漢", "\xff", "\n"};
  _game.Type(kKeys[_random.Range(0, Count(kKeys))]);
}

// Reaches a twentieth of the width past both sides, so some touches begin outside the screen.
Vec2 RandomFinger::AnyPoint() { return Display::Size() * Vec2{_random.Range(-0.05f, 1.05f), _random.Value()}; }

Vec2 RandomFinger::AnyButton(const GameObject* within) {
  std::vector<Button*> buttons;
  for (const auto& scene : Scenes::Loaded()) {
    for (Button* button : scene->Root().GetAllInChildren<Button>()) {
      if (!within || button->Owner().IsWithin(*within)) buttons.push_back(button);
    }
  }
  // A button out of reach is struck off before the next draw, so the loop ends even when all are
  // covered.
  while (!buttons.empty()) {
    const auto pick = buttons.begin() + _random.Range(0, Count(buttons));
    if (IsInReach((*pick)->Owner())) return RectTransform::Of((*pick)->Owner()).ScreenCenter();
    buttons.erase(pick);
  }
  return AnyPoint();
}

void RandomFinger::Touch(Kind kind, Vec2 point, int finger) {
  // Points are relative to the viewport, but the device expects its own coordinates: with a corner
  // at (0, 40), the point (10, 10) is sent as (10, 50).
  _game.device.Send({kind, finger, Display::Viewport().Min() + point});
}

}  // namespace endurance
