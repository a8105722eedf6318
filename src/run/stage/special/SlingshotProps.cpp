// What stands around a slingshot: its band, and the column to aim at.

#include "engine/graphics/LineRenderer.h"
#include "foundation/helpers/BetterRandom.h"
#include "run/core/Pools.h"

namespace run {
namespace {

class RopeRenderer final : public Component {
  void OnStart() override { _lineRenderer->SetPointCount(2); }

  /// Late, so that the band never trails the pouch by a frame.
  void OnLateFrame() override {
    _lineRenderer->SetPoint(0, _startPoint->Position());
    _lineRenderer->SetPoint(1, _endPoint->Position());
  }

  Ref<LineRenderer> _lineRenderer;
  Ref<GameObject> _startPoint;
  Ref<GameObject> _endPoint;

  REFLECT(RopeRenderer, Component, _lineRenderer, _startPoint, _endPoint)
};

/// Lays pickables from a random point of the start line towards the pivot, as far as the end line. All are local.
class SlingshotPickablesSpawner final : public Component {
  void OnStart() override {
    const Vec3 start(BetterRandom::Range(_startMinX, _startMaxX), 0, _startLocalZ);
    const Vec3 step = Normalized(_posPivot - start) * _distanceBetweenPickables;
    if (Approximately(step.z, 0)) return Log::Error("{}: the column never reaches its end line", Owner().Path());

    for (int i = 0;; ++i) {
      const Vec3 place = start + step * static_cast<float>(i);
      if (step.z > 0 ? place.z >= _endLocalZ : place.z <= _endLocalZ) return;
      IPoolablePickable* pickable = _pickablePool->GetPooledItem(BetterRandom::RandomElement(_pickableTypes));
      if (!pickable) return;
      pickable->SetParent(&Owner());
      pickable->SetPosition(Owner().WorldPose().TransformPoint(place));
    }
  }

  float _distanceBetweenPickables = 0.5f;
  float _startLocalZ = 0;
  float _startMinX = 0;
  float _startMaxX = 0;
  float _endLocalZ = 0;
  Vec3 _posPivot{0};
  std::vector<PickableType> _pickableTypes;
  Injected<IPickablePool> _pickablePool;

  REFLECT(SlingshotPickablesSpawner, Component, _distanceBetweenPickables, _startLocalZ, _startMinX, _startMaxX,
          _endLocalZ, _posPivot, _pickableTypes, _pickablePool)
};

}  // namespace

REGISTER(RopeRenderer)
REGISTER(SlingshotPickablesSpawner)

}  // namespace run
