/*
 * Measures and places children in two passes: lengths are first written into each child's
 * `_allotted`, then Arrange turns them into corners. Measuring uses the same fields, so
 * NaturalWidth and NaturalHeight overwrite what an earlier pass left there, and Arrange allots
 * afresh before it places anything. Widths must come before heights, because a child's height may
 * depend on its width. The grid needs no allotting, as its cells share one size.
 */
#include "engine/ui/Layouts.h"

#include "engine/scene/Register.h"

namespace engine {
namespace {

/// Stands for the room when a layout is asked what it needs.
constexpr float kAsNeeded = -1;

}  // namespace

REGISTER(RowLayout)
REGISTER(ColumnLayout)
REGISTER(GridLayout)

using Rule = Extent::Rule;

// Reads the allotted width for a height, so axis 0 has to be allotted first.
float StackLayout::Wanted(const RectTransform& child, int axis) {
  return axis == 0 ? child.WantedWidth() : child.WantedHeight(child._allotted.x);
}

// A flex set on the child wins; "fill" without one counts as 1.
float StackLayout::FlexOf(const RectTransform& child) const {
  return child._flex > 0 ? child._flex : child._size.rules[_axis] == Rule::Fill ? 1 : 0;
}

float StackLayout::Allot(int axis, float room) const { return axis == _axis ? AllotAlong(room) : AllotAcross(room); }

float StackLayout::AllotAlong(float room) const {
  const auto canShrink = [&](const RectTransform& child) { return _axis == 0 && child._size.rules[0] != Rule::Fixed; };
  int count = 0;
  float taken = 0, flex = 0, shrinkable = 0;
  ForEachChild([&](RectTransform& child) {
    // Such a child starts from zero and gets its share alone, while a fixed one with a flex keeps
    // its length and grows from there.
    const bool isAllFlex = room != kAsNeeded && FlexOf(child) > 0 && child._size.rules[_axis] != Rule::Fixed;
    const float length = child._allotted[_axis] = isAllFlex ? 0 : Wanted(child, _axis);
    taken += length + child._margin.Total()[_axis] + (count++ > 0 ? _spacing : 0);
    flex += FlexOf(child);
    if (canShrink(child)) shrinkable += length;
  });
  if (room == kAsNeeded) return taken;

  const float spare = room - taken;
  if (spare > 0 && flex > 0) {
    // With 100 to spare, flexes of 1 and 3 receive 25 and 75.
    ForEachChild([&](RectTransform& child) { child._allotted[_axis] += spare * FlexOf(child) / flex; });
    return room;
  }
  // Less than a unit is rounding, as in a row that was made to fit these very children.
  if (spare < -1 && shrinkable > 0) {
    // The cut is shared in proportion and cannot push a length below zero. Children of 80 and 40
    // in a room of 100 lose 20 in all, a sixth each.
    const float cut = std::min(-spare, shrinkable);
    ForEachChild([&](RectTransform& child) {
      if (canShrink(child)) child._allotted.x *= 1 - cut / shrinkable;
    });
    return taken - cut;
  }
  return taken;
}

float StackLayout::AllotAcross(float room) const {
  const int axis = 1 - _axis;
  float most = 0;
  ForEachChild([&](RectTransform& child) {
    const float margin = child._margin.Total()[axis];
    // When only the need is asked for there is no room to fill, so a stretching child reports its
    // own wanted length.
    const bool fills = room != kAsNeeded && child.EffectiveAnchors().stretches[axis];
    child._allotted[axis] = fills ? std::max(0.f, room - margin) : Wanted(child, axis);
    most = std::max(most, child._allotted[axis] + margin);
  });
  return most;
}

float StackLayout::NaturalWidth() const { return Allot(0, kAsNeeded) + _padding.Total().x; }

float StackLayout::NaturalHeight(float width) const {
  // The returned width is not needed here; the call sets the widths that the heights below are
  // measured with.
  Allot(0, std::max(0.f, width - _padding.Total().x));
  return Allot(1, kAsNeeded) + _padding.Total().y;
}

void StackLayout::Arrange(Rect area) {
  const Rect inner = _padding.Shrink(area);
  Vec2 taken;
  taken.x = Allot(0, inner.width);
  taken.y = Allot(1, inner.height);

  const Vec2 start = inner.Min() + (inner.Size() - taken) * _align.point;
  // The y axis points up, so a column starts at the top of its block and the cursor moves down.
  float cursor = _axis == 0 ? start.x : start.y + taken.y;
  ForEachChild([&](RectTransform& child) {
    const Vec2 outer = child._allotted + child._margin.Total();
    // Aligns each child by itself across the line; the coordinate along the line is replaced by
    // the cursor just below.
    Vec2 corner = inner.Min() + (inner.Size() - outer) * _align.point;
    corner[_axis] = _axis == 0 ? cursor : cursor - outer.y;
    cursor += _axis == 0 ? outer.x + _spacing : -outer.y - _spacing;
    child.PlaceAt(corner + child._margin.Low(), child._allotted);
  });
}

int GridLayout::CountCells() const {
  int count = 0;
  ForEachChild([&](RectTransform&) { ++count; });
  return count;
}

int GridLayout::ColumnsIn(float room) const {
  if (_oneRow) return std::max(CountCells(), 1);
  // One spacing is added because the last cell has none after it, and the half unit absorbs
  // rounding. Cells of 160 with spacing 10 in a room of 500 give 510.5 / 170, so 3 columns.
  return _columns > 0 ? _columns : Clamp(FloorToInt((room + _spacing.x + 0.5f) / (_cellSize.x + _spacing.x)), 1, 1000);
}

float GridLayout::Span(int axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

float GridLayout::NaturalWidth() const { return Span(0, _columns > 0 ? _columns : CountCells()) + _padding.Total().x; }

float GridLayout::NaturalHeight(float width) const {
  const int columns = ColumnsIn(width - _padding.Total().x);
  // The division rounds up: 7 cells in 3 columns need 3 rows.
  return Span(1, (CountCells() + columns - 1) / columns) + _padding.Total().y;
}

void GridLayout::Arrange(Rect area) {
  const Rect inner = _padding.Shrink(area);
  const int count = CountCells();
  const int columns = ColumnsIn(inner.width);
  const int rows = (count + columns - 1) / columns;
  Vec2 step = _cellSize + _spacing;
  Vec2 block(Span(0, columns), Span(1, rows));
  if (_oneRow && columns > 1 && block.x > inner.width) {
    // The first and last cells touch the two ends and the rest spread evenly: 5 cells of 160 in a
    // width of 480 step by 80. More than one column is required, or this would divide by zero.
    step.x = std::max(0.f, inner.width - _cellSize.x) / static_cast<float>(columns - 1);
    block.x = std::max(inner.width, _cellSize.x);
  }
  const Vec2 start = inner.Min() + (inner.Size() - block) * _align.point;

  int index = 0;
  ForEachChild([&](RectTransform& child) {
    const int row = index / columns;
    // Rows are counted from the bottom because y points up, so the first child gets the highest
    // row.
    Vec2 corner = start + Vec2(index++ % columns, rows - 1 - row) * step;
    // For 7 cells of 160 without spacing in 3 columns, the last row spans 160 of 480 and moves
    // right by 160.
    if (_centerLastRow && row == rows - 1) corner.x += std::max(0.f, block.x - Span(0, count - row * columns)) / 2;
    child.PlaceAt(corner, _cellSize);
  });
}

}  // namespace engine
