#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Canvas;

/// The enabled canvases of all scenes, and their share of each frame: touches, layout and drawing.
class Canvases final : public System, public Overlay {
 public:
  Canvases();

  void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
  const std::vector<Canvas*>& BackToFront();

  void OnInput() override;
  void OnLayout() override;
  void Draw(DrawList& list) override;
  void OnFrameEnd() override { _isLaidOut = false; }

 private:
  std::vector<Canvas*> _canvases;
  PointerRouter _router;
  /// Nothing has run since the frame's layout.
  bool _isLaidOut = false;
};

}  // namespace engine
