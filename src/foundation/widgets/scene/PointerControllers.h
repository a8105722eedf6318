#pragma once

#include <functional>

#include "engine/physics/Physics.h"
#include "foundation/Foundation.h"

namespace engine {
class Camera;
}

namespace foundation {

/// Base of the components that follow one finger on the world. A second finger drops the press, and none begins over
/// the interface or over the blocking layers.
class WorldPointer : public Component {
 public:
  void SetBlockingMask(LayerMask mask) { _blockingMask = mask; }

 protected:
  /// Without a camera it takes the main one, and answers false for this frame.
  bool HasCamera();
  static bool IsPinching();
  bool IsBlocked(Vec2 point) const;
  /// Whether a collider on these layers lies under the screen point: that one, if `only` is given.
  bool Hits(Vec2 point, LayerMask mask, const Collider* only = nullptr) const;
  /// Whether a press begins on this collider in this frame.
  bool IsPressed(const Collider& collider) const;

  bool _isDown = false;

 private:
  Ref<Camera> _camera;
  LayerMask _blockingMask = 0;

  REFLECT(WorldPointer, Component, _camera, _blockingMask)
};

/// A short, still press on a collider.
class MouseClick3D final : public WorldPointer {
 public:
  void SetCollider(Collider* collider) { _collider = collider; }
  void SetAction(std::function<void()> action) { _onClick.Subscribe(this, std::move(action)); }

 private:
  void OnFrame() override;

  Ref<Collider> _collider;
  float _clickTime = 0.35f;
  /// In screen widths.
  float _clickDelta = 0.02f;
  Event<> _onClick;
  Vec2 _startPos{0};
  double _startTime = 0;

  REFLECT(MouseClick3D, WorldPointer, _collider, _clickTime, _clickDelta, _onClick)
};

/// A drag that begins on a collider. Every drag that starts also ends.
class MouseDrag3D final : public WorldPointer {
 public:
  void SetCollider(Collider* collider) { _collider = collider; }
  void SetDragStartAction(std::function<void()> action) { _onDragStart.Subscribe(this, std::move(action)); }
  /// It is given the step back to the last point, and the present point, in pixels.
  void SetDragAction(std::function<void(Vec2, Vec2)> action) { _onDrag.Subscribe(this, std::move(action)); }
  void SetDragEndAction(std::function<void()> action) { _onDragEnd.Subscribe(this, std::move(action)); }

 private:
  void OnFrame() override;
  void Drag(Vec2 point);
  void Release();

  Ref<Collider> _collider;
  float _dragDelta = 0.02f;
  Event<> _onDragStart;
  Event<Vec2, Vec2> _onDrag;
  Event<> _onDragEnd;
  Vec2 _lastPosition{0};
  bool _isDragging = false;

  REFLECT(MouseDrag3D, WorldPointer, _collider, _dragDelta, _onDragStart, _onDrag, _onDragEnd)
};

/// A drag anywhere, or on some layers only. A press that is refused raises the stop event.
class MouseDragMovementScript final : public WorldPointer {
 public:
  Event<> _onStart;
  /// The step back to the last point, in screen widths.
  Event<Vec2> _onMove;
  Event<> _onStop;

 private:
  void OnFrame() override;
  void Stop();

  LayerMask _layerMask = 0;
  Vec2 _startPos{0};

  REFLECT(MouseDragMovementScript, WorldPointer, _layerMask, _onStart, _onMove, _onStop)
};

}  // namespace foundation
