#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// An animation written in content: one property of its object, from one value to another. It stops when disabled, and
/// playing allocates nothing.
///
///     "TweenAnimation": {"_from": 0.6, "_curve": "OutBack"}                                  pops in
///     "TweenAnimation": {"_to": 1.1, "_duration": 0.6, "_loops": -1, "_yoyo": true}          pulses
///     "TweenAnimation": {"_from": 1.3, "_duration": 0.15, "_playOnEnable": false}            punches on `Play`
class TweenAnimation final : public Component {
 public:
  enum class Property {
    Scale,
    /// An offset from where the object would otherwise be.
    Move,
    /// Euler angles.
    Rotation,
    /// The first number is the opacity of the object's `IFadeable`.
    Fade,
  };

  Event<> Completed;

  /// Starts from the beginning, also while it plays.
  void Play();
  /// Stops and goes back to the first value.
  void Rewind();
  bool IsPlaying() const { return _isPlaying; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void Apply(float progress);

  Property _property = Property::Scale;
  Vec3 _from{1};
  Vec3 _to{1};
  float _duration = 0.3f;
  float _delay = 0;
  Curve _curve = Ease::OutQuad;
  /// -1 is for ever.
  int _loops = 1;
  bool _yoyo = false;
  bool _playOnEnable = true;
  bool _unscaledTime = false;

  bool _isPlaying = false;
  double _elapsed = 0;
  Vec3 _offset{0};

  REFLECT(TweenAnimation, Component, Completed, _property, _from, _to, _duration, _delay, _curve, _loops, _yoyo,
          _playOnEnable, _unscaledTime, Play, Rewind)
};
REFLECT_ENUM(TweenAnimation::Property, Scale, Move, Rotation, Fade)

}  // namespace engine
