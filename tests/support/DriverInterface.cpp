// The driver's finger and eyes on the interface.

#include "engine/core/Display.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Driver.h"

namespace support {

using namespace engine;

namespace {

constexpr double kPatienceSeconds = 2;
// Each drag renews the deadline in `TapOneOf`, so this cap is what ends the search when dragging
// never brings the target within reach.
constexpr int kMostDrags = 200;
/// How far, as a share of the screen's width, a target may move in a frame and still be tapped.
constexpr float kSteady = 0.002f;

/// Whether the object has the path's last name, and its ancestors the others.
bool Fits(const GameObject& object, std::string_view path) {
  // Without a slash `rfind` gives `npos`, and `npos + 1` wraps to 0, so the whole path is compared
  // as one name.
  const auto slash = path.rfind('/');
  if (object.Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  // Tries the ancestors one by one, as the nearest with the right name may lack the rest of the
  // path above it. "Shop/Row/Buy" fits a Buy under two nested Rows if Shop is above the outer one.
  for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
    if (Fits(*above, path.substr(0, slash))) return true;
  }
  return false;
}

void Gather(GameObject& object, std::string_view path, std::vector<GameObject*>& found) {
  if (object.IsBeingDestroyed()) return;
  // Parents are added before their descendants. `TapOneOf` and `TextOf` rely on this order when
  // they drop objects from the back that lie within the front one.
  if (Fits(object, path)) found.push_back(&object);
  for (GameObject* child : object.Children()) Gather(*child, path, found);
}

std::vector<GameObject*> Named(std::string_view path) {
  std::vector<GameObject*> found;
  for (const auto& scene : Scenes::Loaded()) Gather(scene->Root(), path, found);
  return found;
}

bool IsVisible(const GameObject& object) {
  for (const GameObject* above = &object; above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    // Only an alpha of exactly 0 hides, so an object that is still fading in counts as visible.
    if (group && group->IsEnabled() && group->Alpha() == 0) return false;
  }
  return object.IsActive();
}

Vec2 CenterOf(GameObject& object) { return RectTransform::Of(object).ScreenCenter(); }

/// A label stands for the button that it is on, and a row for the button in its middle.
bool Reaches(GameObject* hit, const GameObject& object) {
  if (!hit) return false;
  // A hit on something that contains the object counts only if the object has no pointer handler
  // of its own. Otherwise a button whose touches go to its surroundings would seem tappable.
  // Blockers and lists are ruled out because they contain much that a touch on them does not
  // press.
  return hit->IsWithin(object) || (object.IsWithin(*hit) && !object.GetInChildren<IPointerHandler>() &&
                                   !hit->Get<TouchBlocker>() && !hit->Get<ScrollView>());
}

/// The centre; for a backdrop, also the top or bottom that a popup leaves free.
std::optional<Vec2> FreeSpot(GameObject& object) {
  const Rect rect = RectTransform::Of(object).ScreenRect();
  const Rect screen{0, 0, Display::Width(), Display::Height()};
  const bool isBackdrop = rect.width >= screen.width - 1 && rect.height >= screen.height - 1;
  // For a backdrop that fills a 540 by 1200 screen, the points tried are (270, 600), (270, 48) and
  // (270, 1152).
  for (const Vec2 share : {Vec2(0.5f), Vec2(0.5f, 0.04f), Vec2(0.5f, 0.96f)}) {
    const Vec2 point = rect.Min() + rect.Size() * share;
    if (screen.Contains(point) && Reaches(InterfaceAt(point), object)) return point;
    if (!isBackdrop) break;
  }
  return std::nullopt;
}

std::string WhyUnreachable(GameObject& object) {
  if (!IsVisible(object)) return object.IsActive() ? "is faded out" : "is inactive";
  const Vec2 center = CenterOf(object);
  if (!Rect{0, 0, Display::Width(), Display::Height()}.Contains(center)) return "is off screen";
  const GameObject* hit = InterfaceAt(center);
  return hit && !object.IsWithin(*hit) ? "is covered by " + hit->Path() : "takes no touches";
}

/// Shown, and not behind something that stops touches.
bool IsInFront(GameObject& object) {
  const GameObject* hit = InterfaceAt(CenterOf(object));
  if (!hit || hit->IsWithin(object) || object.IsWithin(*hit)) return true;
  // The object lies in another branch of the same parent, and the hit is that parent's first
  // child, so it counts as a backdrop behind the object and not as a cover.
  return hit->Parent() && object.IsWithin(*hit->Parent()) && hit->SiblingIndex() == 0;
}

}  // namespace

void Driver::Tap(std::string_view path) {
  TapOneOf(path, [&] { return Named(path); });
}

void Driver::Tap(GameObject& object) {
  // The object may be destroyed during the wait. The reference is tested again in each round, and
  // an empty one leaves no candidates.
  const Ref<GameObject> target = &object;
  TapOneOf(object.Path(), [&] { return target ? std::vector{target.Get()} : std::vector<GameObject*>(); });
}

void Driver::TypeAndTap(std::string_view text, std::string_view path) {
  TapOneOf(
      path, [&] { return Named(path); }, text);
}

void Driver::TapOneOf(std::string_view name, const std::function<std::vector<GameObject*>()>& candidates,
                      std::optional<std::string_view> keys) {
  double deadline = device.Seconds() + kPatienceSeconds;
  std::optional<Vec2> lastSpot;
  for (int drags = 0;; Step()) {
    const std::vector<GameObject*> all = candidates();
    std::vector<GameObject*> shown, reachable;
    for (GameObject* object : all) {
      if (!IsVisible(*object)) continue;
      shown.push_back(object);
      if (FreeSpot(*object)) reachable.push_back(object);
    }
    // A button's label may share its name.
    while (reachable.size() > 1 && reachable.back()->IsWithin(*reachable.front())) reachable.pop_back();

    const bool isLate = device.Seconds() > deadline;
    // Two or more reachable objects give no spot, so an ambiguous name is never settled by chance.
    // The loop waits in case the others go away, then throws.
    const auto spot = reachable.size() == 1 ? FreeSpot(*reachable[0]) : std::nullopt;
    // The spot must hold still from one round to the next, within about one pixel on a screen 540
    // wide, so that a popup still sliding in is not missed. Once the deadline has passed, a moving
    // target is tapped all the same.
    if (spot && (isLate || (lastSpot && Distance(*spot, *lastSpot) <= kSteady * Display::Width()))) {
      if (!keys) {
        Press(*spot / Display::Size());
        return Lift();
      }
      SendKeys(*keys);
      _finger = *spot / Display::Size();
      // `Press` and `Lift` would take a frame each. Sending both events straight to the device
      // puts them in the same frame as the keys.
      for (const auto kind : {PlatformEvent::Kind::TouchDown, PlatformEvent::Kind::TouchUp}) {
        device.Send({kind, 0, Display::Viewport().Min() + *spot});
      }
      return Step();
    }
    lastSpot = spot;

    const auto drag = [&](GameObject* object) { return DragTowards(*object); };
    // `any_of` stops at the first object for which a drag was made, so a round makes at most one
    // drag.
    if (reachable.empty() && drags < kMostDrags && std::any_of(shown.begin(), shown.end(), drag)) {
      ++drags;
      deadline = device.Seconds() + kPatienceSeconds;
    } else if (isLate) {
      std::string problem = all.empty() ? "there is no such object" : "";
      // Names the objects that explain the failure: the rivals if several were reachable, else the
      // visible ones, else whatever has the name.
      for (GameObject* object : reachable.size() > 1 ? reachable : shown.empty() ? all : shown) {
        problem += fmt::format("\n  {} {}", object->Path(), reachable.size() > 1 ? "fits" : WhyUnreachable(*object));
      }
      throw std::runtime_error(fmt::format("cannot tap \"{}\": {}", name, problem));
    }
  }
}

bool Driver::DragTowards(GameObject& object) {
  // From the outside in: an inner list may itself be out of view.
  std::vector<ScrollView*> lists;
  for (GameObject* above = object.Parent(); above; above = above->Parent()) {
    if (auto* list = above->Get<ScrollView>()) lists.insert(lists.begin(), list);
  }
  for (ScrollView* list : lists) {
    const int axis = list->IsHorizontal() ? 0 : 1;
    const Rect view = Intersection(RectTransform::Of(list->Owner()).ScreenRect(), Display::SafeArea());
    const float offset = CenterOf(object)[axis] - view.Center()[axis];
    // Within 0.3 of the view's size from its middle is near enough, so the search moves on to the
    // next list inward. In a view 1000 high, an offset of 300 is dragged and one of 299 is not.
    if (std::abs(offset) < view.Size()[axis] * 0.3f) continue;

    Vec2 reach(0);
    // Half the distance, because the finger travels from `+reach` to `-reach`. An offset of 500 in
    // a view of 1000 starts 250 past the middle and ends 250 before it. The cap keeps both ends
    // inside the view.
    reach[axis] = Clamp(offset, -view.Size()[axis] * 0.8f, view.Size()[axis] * 0.8f) / 2;
    const GameObject* grabbed = InterfaceAt(view.Center() + reach);
    const float position = list->NormalizedPosition();
    const bool isAtEnd = offset > 0 ? position >= 0.9999f : position <= 0.0001f;
    // A list at its end cannot bring the object closer. Counting such a drag as progress would
    // renew the deadline for nothing.
    if (isAtEnd || !grabbed || !grabbed->IsWithin(list->Owner())) continue;

    Press((view.Center() + reach) / Display::Size());
    for (const float share : {0.5f, 0.f, -0.5f, -1.f}) Move((view.Center() + reach * share) / Display::Size());
    // The finger rests before it lifts, so that the list does not coast.
    Step(4, 0.1);
    Lift();
    return true;
  }
  return false;
}

bool Driver::IsShown(std::string_view path) const {
  const auto objects = Named(path);
  return std::any_of(objects.begin(), objects.end(), [](const GameObject* object) { return IsVisible(*object); });
}

std::string Driver::TextOf(std::string_view path) const {
  std::vector<GameObject*> objects = Named(path);
  std::erase_if(objects, [](GameObject* object) { return !IsVisible(*object) || !object->GetInChildren<Text>(); });
  while (objects.size() > 1 && objects.back()->IsWithin(*objects.front())) objects.pop_back();
  // Applied only when several are left, so a single text is still read when something covers it.
  if (objects.size() > 1) std::erase_if(objects, [](GameObject* object) { return !IsInFront(*object); });
  if (objects.size() != 1) throw std::runtime_error(fmt::format("\"{}\" names no shown text, or more than one", path));
  return objects[0]->GetInChildren<Text>()->Value();
}

void Driver::SendKeys(std::string_view text) {
  using Kind = PlatformEvent::Kind;
  if (!device.IsTextInputOn()) throw std::runtime_error("no field has the keyboard");
  for (const char key : text) {
    device.Send({.kind = key == '\b' ? Kind::Backspace : key == '\n' ? Kind::Enter : Kind::Text, .text = {key}});
  }
}

void Driver::Type(std::string_view text) {
  SendKeys(text);
  Step();
}

}  // namespace support
