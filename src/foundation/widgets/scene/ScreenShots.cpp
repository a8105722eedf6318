/*
 * Renders a camera to a picture at the display's size or a given one, and can store it as a PNG in
 * the user's storage.
 */
#include "foundation/widgets/scene/ScreenShots.h"

#include "engine/core/Display.h"
#include "engine/core/Platform.h"
#include "engine/graphics/Graphics.h"
#include "engine/store/Storage.h"

namespace foundation {

std::optional<Picture> ScreenShots::Capture(const Camera& camera) {
  return Graphics::Capture(camera, IVec2(Display::Size()));
}

std::optional<Picture> ScreenShots::Capture(const Camera& camera, int width, int height) {
  return Graphics::Capture(camera, {width, height});
}

std::optional<Picture> ScreenShots::TakeScreenShot(const Camera& camera, int width, int height, const std::string& path,
                                                   const std::string& fileName) {
  // Separators are replaced after joining, so those in either part go: "a/b" and "c" give
  // "a-b-c.png".
  std::string name = path.empty() ? fileName : path + "-" + fileName;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '-');
  // The test minds case: "c.PNG" becomes "c.PNG.png".
  if (!name.ends_with(".png")) name += ".png";

  std::optional<Picture> picture = Capture(camera, width, height);
  // Without a picture nothing is written, and the caller gets the empty result.
  if (picture) Runtime::Host().UserStorage().Write(name, picture->EncodePng());
  return picture;
}

}  // namespace foundation
