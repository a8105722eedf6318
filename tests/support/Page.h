#pragma once

#include "engine/ui/RectTransform.h"
#include "support/Sandbox.h"

namespace support {

/// A canvas with these children, on a screen of the design's size, so that a canvas unit is a pixel.
inline engine::GameObject& SpawnPage(Sandbox& sandbox, std::string_view children) {
  sandbox.device.SetScreen({1030, 1830});
  sandbox.Step();
  engine::GameObject& page = sandbox.Spawn(fmt::format(R"({{"Canvas": {{}}, "children": {{{}}}}})", children));
  sandbox.Step();
  return page;
}

inline testing::AssertionResult LiesAt(engine::GameObject& object, engine::Rect expected) {
  const engine::Rect actual = engine::RectTransform::Of(object).ScreenRect();
  if (engine::Distance(actual.Min(), expected.Min()) + engine::Distance(actual.Max(), expected.Max()) < 0.1f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << fmt::format("{} lies at {}, {} and is {} by {}", object.Name(), actual.x,
                                                    actual.y, actual.width, actual.height);
}

}  // namespace support
