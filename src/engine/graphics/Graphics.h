#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Picture.h"

namespace engine {

class Camera;
class GlDevice;
class Renderer;

/// Something drawn over the world, in screen pixels. It is implemented by an `Object`.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void Draw(DrawList& list) = 0;
};

/// Draws each frame that is seen: the side bars, the main camera's world, then the overlays.
class Graphics final : public System {
 public:
  Graphics();
  ~Graphics() override;

  /// It is drawn over those added before, for as long as it exists.
  static void AddOverlay(Overlay* overlay);

  /// The present frame's quads, good until the next call. Needs no GL.
  static const DrawList& BuildFrame();

  /// The whole window as it would be drawn now. Nothing when the platform's `BeginDrawing` refuses.
  static std::optional<Picture> Capture();
  /// The same for one camera's world, without the overlays.
  static std::optional<Picture> Capture(const Camera& camera, IVec2 size);

  /// For a platform whose GL context was lost: the next frame makes everything anew.
  static void ForgetContext();

 private:
  friend class Renderer;

  struct Sorted {
    std::uint64_t major, minor;
    const Renderer* renderer;
  };

  static Graphics& Self() { return Runtime::Slot<Graphics>(); }
  void OnDraw() override;
  void AddWorld(const Camera& camera, Vec2 screenSize);
  GlDevice& Device();

  std::vector<Renderer*> _renderers;
  std::uint32_t _renderersCreated = 0;
  std::vector<Sorted> _sorted;
  std::vector<Ref<Overlay>> _overlays;
  DrawList _list;
  std::unique_ptr<GlDevice> _device;
};

}  // namespace engine
