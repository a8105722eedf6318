#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Roles.h"

namespace engine {

/// Places an object's children in place of their anchors. It passes over those that are switched off, being destroyed
/// or marked `_ignoreLayout`. A size of "fit" on its own rectangle wraps that around them.
class Layout : public Component, public IContentSize {
 public:
  void SetAlignment(Vec2 point) { _align.point = point; }
  virtual void Arrange(Rect area) = 0;

 protected:
  explicit Layout(Vec2 alignment) : _align{alignment} {}

  template <class Visit>
  void ForEachChild(Visit visit) const {
    for (GameObject* child : Owner().Children()) {
      if (!child->IsActiveSelf()) continue;
      if (RectTransform& rect = RectTransform::Of(*child); rect.FollowsLayout()) visit(rect);
    }
  }

  Insets _padding;
  Alignment _align;

  REFLECT(Layout, Component, _padding, _align)
};

/// Children one after another. Along the line each takes its size, or what it needs, and those with "fill" or a flex
/// share what is left. Across it, a child without a size of its own takes all there is.
class StackLayout : public Layout {
 public:
  float NaturalWidth() const override;
  float NaturalHeight(float width) const override;
  void Arrange(Rect area) override;

 protected:
  StackLayout(int axis, Vec2 alignment) : Layout(alignment), _axis(axis) {}

 private:
  /// Each gives the children their lengths for this much room, and returns how much of it they take.
  float Allot(int axis, float room) const;
  float AllotAlong(float room) const;
  float AllotAcross(float room) const;
  float FlexOf(const RectTransform& child) const;
  static float Wanted(const RectTransform& child, int axis);

  int _axis;
  float _spacing = 0;

  REFLECT(StackLayout, Layout, _spacing)
};

/// Left to right, centred by default. When room is short, the children without a fixed width give way.
class RowLayout final : public StackLayout {
 public:
  RowLayout() : StackLayout(0, {0.5f, 0.5f}) {}
};

/// Top to bottom, from the top by default.
class ColumnLayout final : public StackLayout {
 public:
  ColumnLayout() : StackLayout(1, {0.5f, 1}) {}
};

/// Cells of one size, row by row.
class GridLayout final : public Layout {
 public:
  GridLayout() : Layout({0.5f, 1}) {}

  float NaturalWidth() const override;
  float NaturalHeight(float width) const override;
  void Arrange(Rect area) override;

 private:
  int CountCells() const;
  int ColumnsIn(float room) const;
  float Span(int axis, int cells) const;

  Vec2 _cellSize{160};
  Vec2 _spacing{0};
  /// 0 for as many as fit.
  int _columns = 0;
  /// Otherwise a row that is not full starts in the first column.
  bool _centerLastRow = false;
  /// All the cells stay in one row, which closes up, the later cells over the earlier, when they outgrow the room.
  bool _oneRow = false;

  REFLECT(GridLayout, Layout, _cellSize, _spacing, _columns, _centerLastRow, _oneRow)
};

}  // namespace engine
