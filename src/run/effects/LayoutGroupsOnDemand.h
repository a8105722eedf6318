#pragma once

#include "engine/ui/RectTransform.h"
#include "run/Run.h"

namespace run {

/// Lines up its active children when asked, by their anchored positions, and then leaves them free to be moved.
class LayoutGroupOnDemand : public Component {
 public:
  virtual void UpdateLayout() = 0;

 protected:
  struct Line {
    std::vector<RectTransform*> children;
    /// Includes the gap before a last child that is switched off.
    float length = 0;
  };

  RectTransform& Box() const { return _rectTransform ? *_rectTransform : RectTransform::Of(Owner()); }
  Line Measure(int axis) const;

  float _spacing = 0;
  Alignment _childAlignment{{0, 1}};

 private:
  Ref<RectTransform> _rectTransform;

  REFLECT(LayoutGroupOnDemand, Component, _spacing, _childAlignment, _rectTransform, UpdateLayout)
};

/// For children anchored to the left edge.
class HorizontalLayoutGroupOnDemand final : public LayoutGroupOnDemand {
 public:
  void UpdateLayout() override;
};

class VerticalLayoutGroupOnDemand final : public LayoutGroupOnDemand {
 public:
  void UpdateLayout() override;
};

}  // namespace run
