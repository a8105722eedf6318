#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// A component that knows how much room it needs, which is what "fit" asks for.
class IContentSize {
 public:
  virtual ~IContentSize() = default;
  virtual float NaturalWidth() const = 0;
  virtual float NaturalHeight(float width) const = 0;
};

/// A component that changes how its whole branch is drawn, leaving the branch's own fields and touch areas alone.
class IBranchLook {
 public:
  virtual ~IBranchLook() = default;
  virtual Color BranchTint() const { return kWhite; }
  /// How much of their colour the branch's graphics keep, from 1 (all) to 0 (only its lightness, as a grey). It acts on
  /// the colours that graphics are given, not on their pictures.
  virtual float BranchSaturation() const { return 1; }
  virtual float BranchScale() const { return 1; }
  /// Whether the children are cut off at the rectangle's edge, for touches too.
  virtual bool ClipsBranch() const { return false; }
};

}  // namespace engine
