#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Picture.h"
#include "foundation/Foundation.h"

namespace engine {
class Camera;
}

namespace foundation {

/// Pictures of what a camera sees. There is none while the platform cannot draw.
class ScreenShots {
 public:
  static std::optional<Picture> Capture(const Camera& camera);
  static std::optional<Picture> Capture(const Camera& camera, int width, int height);
  /// Also writes it beside the save. The player's files have no folders, so `path` becomes the start of the name,
  /// which always ends in ".png".
  static std::optional<Picture> TakeScreenShot(const Camera& camera, int width, int height, const std::string& path,
                                               const std::string& fileName);
};

}  // namespace foundation
