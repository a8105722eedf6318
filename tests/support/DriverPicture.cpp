/*
 * Renders or audits the current screen without letting game time pass. `Picture` puts the device
 * through a table of screen shapes, lets the layout settle in each, reports the flaws and, if
 * asked, saves an image through `Look`. Drawing is switched on just for the frame that is read
 * back.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/Driver.h"
#include "support/ScreenAudit.h"

namespace support {

using namespace engine;

namespace {

struct Shape {
  const char* suffix;
  IVec2 size;
  int notch = 0;
  int homeBar = 0;
};

const Shape kShapes[] = {{"9x20", {540, 1200}, 48, 24}, {"9x16", {540, 960}}, {"3x4", {720, 960}}};

/// A change of shape reaches the canvas, then what measures the canvas, then what is laid out by that.
constexpr int kFramesToSettle = 3;

}  // namespace

engine::Picture Driver::Look() {
  device.SetDrawing(true);
  Step(1, 0);
  device.SetDrawing(false);
  return device.ReadScreen();
}

void Driver::Picture(std::string_view name) {
  const char* folder = std::getenv("TREADFIRE_GALLERY");
  // A variable that is set but empty counts as unset; the audit runs either way.
  const bool draws = folder && *folder;
  if (draws) std::filesystem::create_directories(folder);

  const Surface screen = device.CurrentSurface();
  for (const Shape& shape : kShapes) {
    device.SetScreen(shape.size, shape.notch, shape.homeBar);
    Step(kFramesToSettle, 0);
    for (const Flaw& flaw : AuditScreen()) {
      const auto fits = [&](const FlawCase& known) { return known.Fits(name, flaw); };
      if (std::none_of(kMeantFlaws.begin(), kMeantFlaws.end(), fits) &&
          std::none_of(kMendedElsewhere.begin(), kMendedElsewhere.end(), fits))
        ADD_FAILURE() << fmt::format("screen {} at {}: {}", name, shape.suffix, flaw.Describe());
    }
    if (!draws) continue;
    const std::string path = fmt::format("{}/{}_{}.png", folder, name, shape.suffix);
    if (!(std::ofstream(path, std::ios::binary) << Look().EncodePng()))
      throw std::runtime_error("cannot write " + path);
  }
  // The test goes on with the screen it had before, and the extra frames bring the layout back to
  // it.
  device.SetSurface(screen);
  Step(kFramesToSettle, 0);
}

}  // namespace support
