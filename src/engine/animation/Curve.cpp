/*
 * Turns a time into a value, through either an easing formula or a smooth line between keys.
 * `Load` fills one of the two: text sets the ease and leaves no keys, a number becomes a single
 * key, and a list becomes keys in strictly rising time. `Curve::Evaluate` takes the easing exactly
 * when `_keys` is empty, so that emptiness is the switch between them.
 */
#include "engine/animation/Curve.h"

#include "engine/scene/Loader.h"

namespace engine {
namespace {

float Bounce(float t) {
  const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float time) {
  const float t = Clamp01(time);
  // Makes both ends exact: at 1 the formula of `OutElastic` alone would give about 1.0005.
  if (t == 0 || t == 1) return t;
  const auto out = [t](Ease in) { return 1 - Evaluate(in, 1 - t); };
  // Joins the curve to its mirror image at one half: `InOutQuad` gives 0.5 * 0.5 / 2 = 0.125 at
  // 0.25, and 1 - 0.125 = 0.875 at 0.75.
  const auto inOut = [t](Ease in) { return t < 0.5f ? Evaluate(in, 2 * t) / 2 : 1 - Evaluate(in, 2 - 2 * t) / 2; };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return out(Ease::InSine);
    case Ease::InOutSine:
      return inOut(Ease::InSine);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return out(Ease::InQuad);
    case Ease::InOutQuad:
      return inOut(Ease::InQuad);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return out(Ease::InCubic);
    case Ease::InOutCubic:
      return inOut(Ease::InCubic);
    case Ease::InBack:
      return t * t * (2.70158f * t - 1.70158f);
    case Ease::OutBack:
      return out(Ease::InBack);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::OutBounce:
      return Bounce(t);
  }
  return t;
}

Curve::Curve(std::initializer_list<Vec2> keys) : _keys(keys) {}

// The harmonic mean of the neighbouring slopes, and level at a peak: that keeps the line between its keys.
float Curve::SlopeAt(std::size_t key) const {
  const auto slopeAfter = [this](std::size_t i) {
    return (_keys[i + 1].y - _keys[i].y) / (_keys[i + 1].x - _keys[i].x);
  };
  if (key == 0) return slopeAfter(0);
  const float before = slopeAfter(key - 1);
  if (key + 1 == _keys.size()) return before;
  const float after = slopeAfter(key);
  // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. The test also keeps the divisor from being zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return engine::Evaluate(_ease, time);
  if (!(time > _keys.front().x)) return _keys.front().y;
  if (time >= _keys.back().x) return _keys.back().y;
  // The time now lies strictly between the first and last keys, so there are at least two and the
  // search stops before the end.
  std::size_t key = 0;
  while (time >= _keys[key + 1].x) ++key;
  const Vec2 span = _keys[key + 1] - _keys[key];
  const float t = (time - _keys[key].x) / span.x;
  // `t * (1 - t)` is zero at both keys, so the bend sets the slopes there without moving the line
  // off them.
  const float bend = (1 - t) * (SlopeAt(key) * span.x - span.y) - t * (SlopeAt(key + 1) * span.x - span.y);
  return _keys[key].y + t * span.y + t * (1 - t) * bend;
}

void Curve::Load(const Json& json, const Loader& loader) {
  _keys.clear();
  if (json.IsText()) return loader.Read(json, _ease);
  if (json.IsNumber()) {
    _keys.emplace_back(0, json.Number());
    return;
  }
  for (const Json& item : json.Items()) {
    Vec2 key;
    loader.Read(item, key);
    // Two keys at one time would make `span.x` zero, and the slopes divide by it.
    if (!_keys.empty() && key.x <= _keys.back().x) item.Fail("expected a later time than the key before");
    _keys.push_back(key);
  }
}

}  // namespace engine
