#pragma once

#include "foundation/Foundation.h"

namespace engine {
class Text;
}

namespace foundation {

/// Shows the smoothed frame time and rate, coloured by how good that is.
class FPSCounter final : public Component {
  void OnFrame() override;

  Ref<Text> _text;
  float _time = 0;

  REFLECT(FPSCounter, Component, _text)
};

}  // namespace foundation
