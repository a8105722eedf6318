#pragma once

#include <initializer_list>

#include "engine/core/Math.h"
#include "engine/core/Recycler.h"
#include "engine/core/Reflect.h"

namespace engine {

class Json;
class Loader;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};
REFLECT_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InBack, OutBack, OutElastic, OutBounce)

/// Runs from 0 at time 0 to 1 at time 1, and holds those values outside.
float Evaluate(Ease ease, float time);

/// A value over time: an easing, or a smooth line through keys that never overshoots them and holds its ends. Content
/// writes `"OutBack"`, `[[0, 0], [0.5, 1], [1, 0]]` or one number for a constant. The default is `Linear`.
class Curve {
 public:
  Curve(Ease ease = Ease::Linear) : _ease(ease) {}
  /// (time, value) pairs in rising time.
  Curve(std::initializer_list<Vec2> keys);
  static Curve Constant(float value) { return {Vec2(0, value)}; }

  float Evaluate(float time) const;
  void Load(const Json& json, const Loader& loader);

 private:
  float SlopeAt(std::size_t key) const;

  Ease _ease = Ease::Linear;
  RecycledVector<Vec2> _keys;
};

}  // namespace engine
