#pragma once

#include "foundation/Foundation.h"

namespace foundation {

/// Scales a row down, about its pivot, until the width that its layout asks for fits its parent's: for a row whose
/// members must all be seen whole however many there are. It never grows one.
class ShrinkToFit final : public Component {
  void OnLateFrame() override;

  REFLECT(ShrinkToFit, Component)
};

}  // namespace foundation
