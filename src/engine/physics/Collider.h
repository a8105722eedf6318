#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// A shape that queries find while it is active and enabled, on its object's layer. It scales with the object.
class Collider : public Component, private PoseWatcher {
 public:
  Shape WorldShape() const {
    Shape shape;
    Trace(shape);
    return shape;
  }

  Vec3 Center() const { return _center; }

 protected:
  void OnMoved() final;
  /// Writes the shape in place, since copying one that was just returned is slow.
  virtual void Trace(Shape& shape) const = 0;

  Vec3 _center{0};

 private:
  void OnEnable() final;
  void OnDisable() final;

  friend class ColliderIndex;
  int _slot = -1;

  REFLECT(Collider, Component, _center)
};

class SphereCollider final : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);

 private:
  void Trace(Shape& shape) const override;

  float _radius = 0.5f;

  REFLECT(SphereCollider, Collider, _radius)
};

class BoxCollider final : public Collider {
 public:
  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size);

 private:
  void Trace(Shape& shape) const override;

  Vec3 _size{1};

  REFLECT(BoxCollider, Collider, _size)
};

}  // namespace engine
