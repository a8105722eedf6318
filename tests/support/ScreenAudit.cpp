#include "support/ScreenAudit.h"

#include <algorithm>
#include <array>

#include "engine/core/Display.h"
#include "engine/graphics/Affine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace support {

using namespace engine;

namespace {

/// A finger, as 44 of a phone's 390 points across a canvas about 1030 units wide.
constexpr float kFingerUnits = 1030.f * 44 / 390;
/// What a graphic must keep of its colour to count as seen.
constexpr float kSeenAlpha = 0.05f;
/// In screen points: how far a rectangle may stray, and how little two may share, before it counts.
constexpr float kSlack = 2;

/// A cut that its ancestors make: a mask's window, or a scroll view's.
struct Cut {
  Rect window;
  const GameObject* by;
  const ScrollView* list;
};

/// The corners of a rectangle as drawn, turned or not, in order round it.
using Quad = std::array<Vec2, 4>;

/// Something drawn: a graphic, or a button, which may draw nothing of its own.
struct Drawn {
  GameObject* object;
  /// What it takes up on the screen, upright.
  Rect box;
  std::vector<Cut> cuts;
  bool isText = false;
  /// False for a button's entry, which stands for its touch area.
  bool draws = true;
  bool isButton = false;
  bool takesTaps = false;
  /// It covers the whole safe area and stops touches: a popup's dim or a page's backdrop.
  bool isCover = false;
  /// A label on the field, which moves with it and comes in from beyond the screen's edges.
  bool isOnField = false;
  /// Its touch area, in canvas units.
  Vec2 reach{0};
  Quad shape{};
};

Quad Corners(const Affine& toScreen, Vec2 low, Vec2 high) {
  return {toScreen(low), toScreen({high.x, low.y}), toScreen(high), toScreen({low.x, high.y})};
}

Rect Bounds(const Quad& quad) {
  Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : quad) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// Whether two drawn rectangles share more than a sliver, turned as they are: no side of either parts them.
bool Meet(const Quad& a, const Quad& b, float slack) {
  for (const Quad* quad : {&a, &b}) {
    for (int side = 0; side < 2; ++side) {
      const Vec2 edge = (*quad)[side + 1] - (*quad)[side];
      const Vec2 axis = glm::length(edge) > 0 ? Vec2(-edge.y, edge.x) / glm::length(edge) : Vec2(0);
      if (axis == Vec2(0)) return false;
      float lowA = std::numeric_limits<float>::max(), highA = std::numeric_limits<float>::lowest();
      float lowB = lowA, highB = highA;
      for (const Vec2 corner : a)
        lowA = std::min(lowA, glm::dot(corner, axis)), highA = std::max(highA, glm::dot(corner, axis));
      for (const Vec2 corner : b)
        lowB = std::min(lowB, glm::dot(corner, axis)), highB = std::max(highB, glm::dot(corner, axis));
      if (std::min(highA, highB) - std::max(lowA, lowB) <= slack) return false;
    }
  }
  return true;
}

/// Where the letters are, from the advances and sizes that the layout gave them.
std::optional<Quad> LettersOf(const Text& text, const RectTransform& rect) {
  if (text.Value().empty()) return std::nullopt;
  const Rect box = rect.LaidOutRect();
  const auto letters = text.LaidOutIn(box.Size()).Letters();
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Letter& letter : letters) {
    if (letter.code == ' ' || letter.code == '\n') continue;
    low = glm::min(low, letter.position - Vec2(0, 0.2f * letter.size));
    high = glm::max(high, letter.position + Vec2(letter.advance, 0.75f * letter.size));
  }
  if (low.x > high.x) return std::nullopt;
  return Corners(Affine::Of(text.Owner().WorldPose()) * Affine{box.Min()}, low, high);
}

bool TakesTaps(const RectTransform::Parts& parts, bool& isButton) {
  bool takes = false;
  for (const auto& [component, handler] : parts.pointerHandlers) {
    if (!component->IsEnabled() || !handler->TakesTouches() || dynamic_cast<TouchBlocker*>(component)) continue;
    isButton = true;
    const auto* button = dynamic_cast<Button*>(component);
    takes = takes || !button || button->IsInteractable();
  }
  return takes;
}

bool Inside(Rect inner, Rect outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.Max().x <= outer.Max().x + kSlack &&
         inner.Max().y <= outer.Max().y + kSlack;
}

bool StopsTouches(const RectTransform::Parts& parts) {
  return std::any_of(parts.pointerHandlers.begin(), parts.pointerHandlers.end(),
                     [](const auto& handler) { return handler.first->IsEnabled() && handler.second->TakesTouches(); });
}

/// Where a label on the field has its letters on the screen, from the camera that draws it: its layout is set in a box
/// centred on the object.
Quad LettersOf(const WorldText& text, const Camera& camera) {
  const Affine toScreen =
      camera.View(Display::Size()) * Affine{Camera::Flatten(text.Owner().Position()) - text.Box() / 2.0f};
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Letter& letter : text.Layout().Letters()) {
    low = glm::min(low, letter.position - Vec2(0, 0.2f * letter.size));
    high = glm::max(high, letter.position + Vec2(letter.advance, 0.75f * letter.size));
  }
  return Corners(toScreen, low, high);
}

class Walk {
 public:
  std::vector<Drawn> drawn;

  /// The field is drawn before any interface.
  void Field(GameObject& object, const Camera& camera) {
    if (!object.IsActive()) return;
    if (const auto* text = object.Get<WorldText>();
        text && text->IsEnabled() && !text->Text().empty() && text->GetColor().a >= kSeenAlpha) {
      const Quad letters = LettersOf(*text, camera);
      drawn.push_back({&object, Bounds(letters), {}});
      drawn.back().isText = drawn.back().isOnField = true;
      drawn.back().shape = letters;
    }
    for (GameObject* child : object.Children()) Field(*child, camera);
  }

  void Branch(GameObject& object, float alpha, bool isInteractable, std::vector<Cut> cuts) {
    const RectTransform& rect = RectTransform::Of(object);
    const auto& parts = rect.Beside();
    std::optional<Cut> cut;
    for (const auto& [component, look] : parts.looks) {
      if (!component->IsEnabled()) continue;
      alpha *= look->BranchTint().a;
      if (look->ClipsBranch()) cut = Cut{rect.LaidOutScreenRect(), &object, dynamic_cast<ScrollView*>(component)};
    }
    if (alpha <= 0) return;
    if (parts.group && parts.group->IsEnabled() && !parts.group->IsInteractable()) isInteractable = false;

    const Rect screenRect = rect.LaidOutScreenRect();
    const Rect local = rect.LaidOutRect();
    const Quad shape = Corners(Affine::Of(object.WorldPose()), local.Min(), local.Max());
    // A dim may itself be a button that closes its popup; it is a cover all the same.
    const bool isCover = Inside(Display::SafeArea(), screenRect) && StopsTouches(parts);
    bool isButton = false;
    const bool takesTaps = TakesTaps(parts, isButton) && isInteractable && !isCover;
    if (isCover) {
      drawn.push_back({&object, screenRect, cuts});
      drawn.back().isCover = true;
      drawn.back().shape = shape;
    } else if (isButton) {
      const float scale = parts.canvas ? parts.canvas->ScaleFactor() : ScaleOf(object);
      drawn.push_back({&object, screenRect, cuts, false, false, true, takesTaps, false, false,
                       screenRect.Size() / scale + 2 * rect.Reach() * std::abs(object.WorldPose().scale.x) / scale,
                       shape});
    }
    for (const Graphic* graphic : parts.graphics) {
      if (!graphic->IsEnabled() || alpha * graphic->Alpha() * graphic->Tint().a < kSeenAlpha) continue;
      Drawn item{&object, screenRect, cuts};
      item.shape = shape;
      if (const auto* text = dynamic_cast<const Text*>(graphic)) {
        const auto letters = LettersOf(*text, rect);
        if (!letters) continue;
        item.box = Bounds(*letters);
        item.shape = *letters;
        item.isText = true;
      }
      drawn.push_back(item);
    }
    if (cut) cuts.push_back(*cut);
    for (GameObject* child : object.Children()) {
      if (child->IsActiveSelf() && !RectTransform::Of(*child).Beside().canvas)
        Branch(*child, alpha, isInteractable, cuts);
    }
  }

 private:
  static float ScaleOf(const GameObject& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
  }
};

bool Overlap(Rect a, Rect b) {
  const Rect shared = Intersection(a, b);
  return shared.width > kSlack && shared.height > kSlack;
}

/// What can be seen of it, through the cuts above it.
Rect Seen(const Drawn& item) {
  Rect box = item.box;
  for (const Cut& cut : item.cuts) box = Intersection(box, cut.window);
  return box;
}

std::string Edge(Rect inner, Rect outer) {
  std::string edges;
  const auto add = [&](bool crosses, const char* name) {
    if (crosses) edges += edges.empty() ? name : std::string("+") + name;
  };
  add(inner.x < outer.x - kSlack, "left");
  add(inner.Max().x > outer.Max().x + kSlack, "right");
  add(inner.y < outer.y - kSlack, "bottom");
  add(inner.Max().y > outer.Max().y + kSlack, "top");
  return edges;
}

/// Whether what the list cuts off is the player's to scroll to. Until a finger moves it, a list rests at its start, so
/// that its first item is seen whole and the cut at its far end says that there is more. Its start is the left or the
/// top, or the side that its content is pinned to: a climb starts at the bottom.
bool IsScrolledByThePlayer(const ScrollView& list) {
  if (list.IsMovedByFinger()) return true;
  const RectTransform& content = list.Content();
  const float position = list.NormalizedPosition();
  if (list.IsHorizontal()) return content.AnchorMin().x == 1 ? position >= 0.999f : position <= 0.001f;
  return content.AnchorMax().y == 0 ? position <= 0.001f : position >= 0.999f;
}

void CheckBounds(const Drawn& item, std::vector<Flaw>& flaws) {
  Rect box = item.box;
  // From the outside in, since an outer cut also cuts an inner window.
  for (const Cut& cut : item.cuts) {
    const bool scrolls =
        cut.list && item.object->IsWithin(cut.list->Content().Owner()) && IsScrolledByThePlayer(*cut.list);
    if (!scrolls && !Inside(box, cut.window)) {
      flaws.push_back({"outside", item.object->Path(), fmt::format("{} ({})", cut.by->Path(), Edge(box, cut.window))});
    }
    box = Intersection(box, cut.window);
    if (box.width <= 0 || box.height <= 0) return;
  }
  if (!Inside(box, Display::SafeArea())) {
    flaws.push_back(
        {"outside", item.object->Path(), fmt::format("the safe area ({})", Edge(box, Display::SafeArea()))});
  }
}

/// A text's own are what lies within its background: its parent, if that draws something. A button's own are what
/// lies within it.
const GameObject& OwnOf(const Drawn& item) {
  const GameObject* parent = item.object->Parent();
  const auto* background = parent ? parent->Get<RectTransform>() : nullptr;
  return item.isText && background && !background->Beside().graphics.empty() ? *parent : *item.object;
}

bool Holds(const Quad& quad, Vec2 point) {
  bool hasLeft = false, hasRight = false;
  for (int i = 0; i < 4; ++i) {
    const Vec2 edge = quad[(i + 1) % 4] - quad[i], to = point - quad[i];
    const float turn = edge.x * to.y - edge.y * to.x;
    hasLeft = hasLeft || turn > 0;
    hasRight = hasRight || turn < 0;
  }
  return !(hasLeft && hasRight);
}

/// Whether what is drawn over a button hides its centre or a quarter of it, counted on a grid of points.
bool HidesButton(const Drawn& over, Rect covering, Rect button) {
  if (!Overlap(covering, button)) return false;
  const auto hides = [&](Vec2 point) { return covering.Contains(point) && Holds(over.shape, point); };
  if (hides(button.Center())) return true;
  constexpr int kSteps = 16;
  int hidden = 0;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j)
      hidden += hides(button.Min() + button.Size() * (Vec2(i, j) + 0.5f) / float(kSteps));
  }
  return hidden * 4 >= kSteps * kSteps;
}

}  // namespace

std::vector<Flaw> AuditScreen() {
  Walk walk;
  if (const Camera* camera = Camera::Main()) {
    for (const auto& scene : Scenes::Loaded()) walk.Field(scene->Root(), *camera);
  }
  for (Canvas* canvas : Runtime::Slot<Canvases>().BackToFront()) walk.Branch(canvas->Owner(), 1, true, {});
  const std::vector<Drawn>& drawn = walk.drawn;
  std::size_t first = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i].isCover) first = i;
  }

  std::vector<Flaw> flaws;
  const auto add = [&](const char* rule, const Drawn& item, const Drawn& other) {
    flaws.push_back({rule, item.object->Path(), other.object->Path()});
  };
  for (std::size_t i = first; i < drawn.size(); ++i) {
    const Drawn& item = drawn[i];
    if (!item.isText && !item.isButton) continue;
    const Rect seen = Seen(item);
    if (seen.width <= 0 || seen.height <= 0) continue;
    if (!item.isOnField) CheckBounds(item, flaws);
    if (item.takesTaps && std::min(item.reach.x, item.reach.y) < kFingerUnits - 0.5f) {
      flaws.push_back({"too small", item.object->Path(), fmt::format("{:.0f}x{:.0f}", item.reach.x, item.reach.y)});
    }
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      const Drawn& over = drawn[j];
      if (over.object->IsWithin(OwnOf(item))) continue;
      const Rect covering = Seen(over);
      if (item.isText && over.draws && Overlap(covering, seen) && Meet(over.shape, item.shape, kSlack))
        add("over a text", item, over);
      // What draws nothing still takes the taps that it covers. A text hides no button: over its own that is its label,
      // and over another's label the text rule speaks.
      if (item.takesTaps && ((over.draws && !over.isText) || over.takesTaps) && HidesButton(over, covering, seen))
        add("over a button", item, over);
    }
  }
  // A button's graphics and its touch area are looked at apart, and may find the same.
  std::vector<Flaw> once;
  for (Flaw& flaw : flaws) {
    const auto same = [&](const Flaw& known) { return known.Describe() == flaw.Describe(); };
    if (std::none_of(once.begin(), once.end(), same)) once.push_back(std::move(flaw));
  }
  return once;
}

bool FlawCase::Fits(std::string_view screenName, const Flaw& flaw) const {
  const bool screenFits =
      screen.ends_with('*') ? screenName.starts_with(screen.substr(0, screen.size() - 1)) : screenName == screen;
  return screenFits && flaw.rule == rule && flaw.object.find(object) != std::string::npos &&
         flaw.other.find(other) != std::string::npos;
}

}  // namespace support
