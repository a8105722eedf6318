#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "run/Run.h"

namespace run {

/// Holds the four walls of the field. They stay where the scene puts them, so that a stage plays the same on every
/// screen, unless content asks for them to be fitted to the view.
class MapBoundsPositionManager final : public Component {
 public:
  void PositionColliders() {
    const float halfHeight = _mainCamera->Size();
    const float halfWidth = halfHeight * _mainCamera->Aspect();
    _topCollider->Owner().SetPosition({0, 0, halfHeight + _topOffset});
    _bottomCollider->Owner().SetPosition({0, 0, -halfHeight - _bottomOffset});
    _leftCollider->Owner().SetPosition({-halfWidth - _leftOffset, 0, 0});
    _rightCollider->Owner().SetPosition({halfWidth + _rightOffset, 0, 0});
  }

 private:
  Ref<Camera> _mainCamera;
  Ref<BoxCollider> _topCollider;
  Ref<BoxCollider> _bottomCollider;
  Ref<BoxCollider> _leftCollider;
  Ref<BoxCollider> _rightCollider;
  float _topOffset = 1;
  float _bottomOffset = 1;
  float _leftOffset = 1;
  float _rightOffset = 1;

  REFLECT(MapBoundsPositionManager, Component, _mainCamera, _topCollider, _bottomCollider, _leftCollider,
          _rightCollider, _topOffset, _bottomOffset, _leftOffset, _rightOffset, PositionColliders)
};

REGISTER(MapBoundsPositionManager)

}  // namespace run
