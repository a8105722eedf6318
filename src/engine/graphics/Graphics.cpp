/*
 * Gathers a frame's quads into one draw list and hands it to the GL device. The listed renderers
 * are sorted by two integer keys and drawn through a camera's view; the overlays follow, so that
 * they cover the world. Frames and captures share the one list, so each begins it anew and spoils
 * what the last one returned. The device is made on first use, which keeps building the list free
 * of GL.
 */
#include "engine/graphics/Graphics.h"

#include <cstring>

#include "engine/core/Display.h"
#include "engine/core/Platform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GlDevice.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

/// An integer that sorts as the number does.
std::uint64_t Rank(float value) {
  value += 0.0f;  // Minus zero becomes zero.
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // A positive float's bits already grow with its value, so setting the top bit lifts it above the
  // negatives. A negative one's bits grow as it falls, so they are all flipped. 1 gives 0xBF800000
  // and -1 gives 0x407FFFFF.
  return bits >> 31 ? ~bits : bits | 1u << 31;
}

Color Background() {
  const Camera* camera = Camera::Main();
  return camera ? camera->Background() : kBlack;
}

}  // namespace

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::AddOverlay(Overlay* overlay) { Self()._overlays.emplace_back(overlay); }

const DrawList& Graphics::BuildFrame() {
  Graphics& self = Self();
  self._list.Begin(Display::Size());
  if (const Camera* camera = Camera::Main()) self.AddWorld(*camera, Display::Size());
  std::erase_if(self._overlays, [](const Ref<Overlay>& overlay) { return !overlay; });
  for (const Ref<Overlay>& overlay : self._overlays) overlay->Draw(self._list);
  return self._list;
}

void Graphics::AddWorld(const Camera& camera, Vec2 screenSize) {
  _sorted.clear();
  for (Renderer* renderer : _renderers) {
    const auto layer = static_cast<std::uint64_t>(renderer->Layer());
    // Shifted to be unsigned within 16 bits: -32768 becomes 0, and 0 becomes 32768.
    const auto order = static_cast<std::uint64_t>(Clamp(renderer->Order(), INT16_MIN, INT16_MAX) - INT16_MIN);
    const std::uint64_t nearness = Rank(-renderer->Depth());
    const bool isByNearness = renderer->Layer() == SortingLayer::Things || renderer->Layer() == SortingLayer::Labels;
    // The layer sits above these 48 bits, of which nearness takes 32 and order 16, the weightier
    // one higher up. Depth was negated, so a lower z ranks higher and is drawn later, on top.
    const std::uint64_t place = isByNearness ? nearness << 16 | order : order << 32 | nearness;
    const std::uint64_t height = Rank(renderer->Owner().DrawnPose().position.y);
    _sorted.push_back({layer << 48 | place, height << 32 | renderer->_serial, renderer});
  }
  std::sort(_sorted.begin(), _sorted.end(), [](const Sorted& a, const Sorted& b) {
    return a.major != b.major ? a.major < b.major : a.minor < b.minor;
  });
  const Affine view = camera.View(screenSize);
  for (const Sorted& sorted : _sorted) sorted.renderer->Draw(_list, view);
}

GlDevice& Graphics::Device() {
  if (!_device) _device = std::make_unique<GlDevice>();
  return *_device;
}

void Graphics::OnDraw() { Device().Draw(BuildFrame(), Display::Viewport(), Background()); }

std::optional<Picture> Graphics::Capture() {
  const IVec2 size = Runtime::Host().CurrentSurface().size;
  // Drawing must have begun before Device() is called, since making the device needs the context
  // current.
  if (size.x <= 0 || size.y <= 0 || !Runtime::Host().BeginDrawing()) return std::nullopt;
  return Self().Device().Capture(BuildFrame(), Display::Viewport(), Background(), size);
}

std::optional<Picture> Graphics::Capture(const Camera& camera, IVec2 size) {
  if (size.x <= 0 || size.y <= 0 || !Runtime::Host().BeginDrawing()) return std::nullopt;
  Graphics& self = Self();
  self._list.Begin(size);
  self.AddWorld(camera, size);
  return self.Device().Capture(self._list, self._list.Clip(), camera.Background(), size);
}

void Graphics::ForgetContext() {
  // Moving the device out leaves the member null, so the next Device() call makes a new one. The
  // old one learns of the loss before its destructor runs, at the end of this statement.
  if (const auto lost = std::move(Self()._device)) lost->Abandon();
}

}  // namespace engine
