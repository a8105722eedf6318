// Components that each do one small job for content.

#include "engine/animation/Timeline.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TrailRenderer.h"
#include "run/core/GameClock.h"

namespace run {

/// Switches its object off some time after it was switched on. Each life of a pooled object gets the whole time.
class AutoDisabler final : public Component {
 public:
  void Disable() { Owner().SetActive(false); }

 private:
  void OnEnable() override {
    _pending.Cancel();
    // With no time at all it still waits a frame, since an object cannot go while it is coming.
    _pending = _useGameClock && _timeToDisable > 0
                   ? GameClock::InvokeByGameTimer(this, _timeToDisable, [this] { Disable(); })
                   : Delay(this, _timeToDisable, [this] { Disable(); });
  }

  float _timeToDisable = 1;
  bool _useGameClock = true;

  JobHandle _pending;

  REFLECT(AutoDisabler, Component, _timeToDisable, _useGameClock, Disable)
};

/// Makes a copy of a template when it starts.
class ContainerPrefabInstantiator final : public Component {
 public:
  void InstantiatePrefab() {
    if (!_prefab) return Log::Error("Prefab is not assigned.");
    GameObject& instance = Instantiate(*_prefab, _setAsParent ? &Owner() : nullptr);
    if (_enableInstance) instance.SetActive(true);
  }

 private:
  void OnStart() override { InstantiatePrefab(); }

  Template<GameObject> _prefab;
  bool _setAsParent = true;
  bool _enableInstance = true;

  REFLECT(ContainerPrefabInstantiator, Component, _prefab, _setAsParent, _enableInstance, InstantiatePrefab)
};

/// Keeps a pooled object from drawing a streak from where its last life ended. The trail is on the same object, unless
/// another is named.
class TrailClearOnDisable final : public Component {
  void OnDisable() override {
    if (TrailRenderer* trail = _trail ? _trail.Get() : Owner().Get<TrailRenderer>()) trail->Clear();
  }

  Ref<TrailRenderer> _trail;

  REFLECT(TrailClearOnDisable, Component, _trail)
};

class TimelineController final : public Component {
 public:
  void PlayTimeline() { _playable->Play(); }

 private:
  Ref<Timeline> _playable;

  REFLECT(TimelineController, Component, _playable, PlayTimeline)
};

/// Marks an effect that lies on the ground. The field is flat, so there is nothing to find.
class ParticleSystemGroundFinder final : public Component {
  Ref<ParticleSystem> _particleSystem;

  REFLECT(ParticleSystemGroundFinder, Component, _particleSystem)
};

REGISTER(AutoDisabler)
REGISTER(ContainerPrefabInstantiator)
REGISTER(TrailClearOnDisable)
REGISTER(TimelineController)
REGISTER(ParticleSystemGroundFinder)

}  // namespace run
