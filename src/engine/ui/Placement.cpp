/*
 * Reads placement values from JSON, where the shape of the value selects its meaning: text is
 * looked up by name, four items are edges or corners, and the rest is read as a Vec2. Names for
 * points and spans share one table, so Alignment has to refuse the spans itself. Rectangles here
 * grow upward from their lower left corner.
 */
#include "engine/ui/Placement.h"

#include "engine/scene/Loader.h"

namespace engine {
namespace {

struct Preset {
  std::string_view name;
  float minX, minY, maxX, maxY;
};

// Corners are shares of the parent with y pointing up, so "top" has y = 1. Equal minimum and
// maximum on an axis mean a point there, different ones a span.
constexpr Preset kPresets[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"fill", 0, 0, 1, 1},
    {"top-stretch", 0, 1, 1, 1},        {"center-stretch", 0, 0.5f, 1, 0.5f},
    {"bottom-stretch", 0, 0, 1, 0},     {"left-stretch", 0, 0, 0, 1},
    {"right-stretch", 1, 0, 1, 1},
};

Anchors PresetNamed(const Json& json) {
  std::string message = "expected one of";
  for (const Preset& preset : kPresets) {
    // The message gathers the names passed over, so a failed lookup lists the whole table.
    if (preset.name == json.Text()) return Anchors::Between({preset.minX, preset.minY}, {preset.maxX, preset.maxY});
    message.append(" ").append(preset.name);
  }
  json.Fail(message);
}

bool HasFourItems(const Json& json) { return json.IsArray() && json.Items().size() == 4; }

}  // namespace

void Alignment::Load(const Json& json, const Loader& loader) {
  if (!json.IsText()) return loader.Read(json, point);
  const Anchors anchors = PresetNamed(json);
  // Rejects names that span an axis, such as "fill", whose corners (0, 0) and (1, 1) differ.
  if (anchors.min != anchors.max) json.Fail("expected a point, such as \"top-left\"");
  point = anchors.min;
}

void Anchors::Load(const Json& json, const Loader& loader) {
  if (json.IsText()) {
    *this = PresetNamed(json);
  } else if (HasFourItems(json)) {
    Vec4 corners;
    loader.Read(json, corners);
    *this = Between({corners.x, corners.y}, {corners.z, corners.w});
  } else {
    Vec2 point;
    // The same point for both corners leaves both axes unstretched.
    loader.Read(json, point);
    *this = Between(point, point);
  }
}

Rect Insets::Shrink(Rect rect) const {
  const Vec2 size = rect.Size() - Total();
  // The corner moves in by the full inset even when the size is held at zero: insets of 60 and 60
  // in a width of 100 leave width 0 at x + 60.
  return {rect.x + left, rect.y + bottom, std::max(0.f, size.x), std::max(0.f, size.y)};
}

void Insets::Load(const Json& json, const Loader& loader) {
  if (HasFourItems(json)) {
    Vec4 edges;
    loader.Read(json, edges);
    *this = {edges.x, edges.y, edges.z, edges.w};
  } else {
    // A pair [10, 20] becomes 10 at left and right, 20 at top and bottom.
    Vec2 pair;
    loader.Read(json, pair);
    *this = {pair.x, pair.y, pair.x, pair.y};
  }
}

void Extent::Load(const Json& json, const Loader& loader) {
  if (json.IsArray() && json.Items().size() != 2) json.Fail("expected a width and a height");
  for (int axis = 0; axis < 2; ++axis) {
    // A value outside an array is read once for each axis.
    const Json& item = json.IsArray() ? json.Items()[axis] : json;
    if (!item.IsText()) {
      loader.Read(item, lengths[axis]);
      rules[axis] = Rule::Fixed;
    } else if (item.Text() == "fit" || item.Text() == "fill") {
      rules[axis] = item.Text() == "fit" ? Rule::Fit : Rule::Fill;
    } else {
      item.Fail("expected a number, \"fit\" or \"fill\"");
    }
  }
}

Rect Intersection(Rect a, Rect b) {
  // The higher of the lows and the lower of the highs bound the overlap. Spans 0 to 10 and 15 to
  // 20 would give -5, which is raised to 0.
  const Vec2 low = glm::max(a.Min(), b.Min());
  const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - low, Vec2(0));
  return {low.x, low.y, size.x, size.y};
}

}  // namespace engine
