/*
 * On death, damages what lies in up to two thin boxes centred on the owner, and starts a line
 * animation for each. The damage lands within the same call, so the lines are only a picture of
 * it. Enabling hides the lines and resets the index, so a reused object has them all to spend
 * again.
 */
#include "run/enemies/behaviours/LineDamageOnDeath.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "run/core/Damage.h"

namespace run {

REGISTER(LineDamageOnDeath)

void LineDamageOnDeath::OnEnable() {
  _lineRendererIndex = 0;
  for (LineRenderer* line : _lineRenderers) {
    line->SetEnabled(false);
    line->SetPointCount(2);
  }
}

void LineDamageOnDeath::OnDeath() {
  // The box takes half sizes, so a length of 5 reaches 2.5 to either side.
  if (_horizontal) Strike(kRight * (_horizontalLength * 0.5f));
  if (_vertical) Strike(kForward * (_verticalLength * 0.5f));
}

void LineDamageOnDeath::Strike(Vec3 halfSize) {
  // Lines are handed out in order of use, so a lone vertical strike takes the first one. A strike
  // without a line still does its damage.
  if (_lineRendererIndex < _lineRenderers.size()) {
    StartRoutine(this, AnimateLine(_lineRenderers[_lineRendererIndex++], halfSize));
  }
  // The buffer's size is also the limit on colliders one strike can reach; a negative setting
  // counts as 0.
  _hits.resize(std::max(_maxColliders, 0));
  const int count = Physics::OverlapBox(Owner().Position(), halfSize, Owner().Rotation(), kAllLayers, _hits);
  for (int i = 0; i < count; ++i) {
    if (auto* target = _hits[i]->Owner().Get<IDamageable>()) target->TakeDamage(_damage);
  }
}

Routine LineDamageOnDeath::AnimateLine(Ref<LineRenderer> line, Vec3 halfSize) {
  const Vec3 start = Owner().Position();
  const auto reach = [&](float share) {
    line->SetPoint(0, start - halfSize * share);
    line->SetPoint(1, start + halfSize * share);
  };
  line->SetEnabled(true);
  for (float elapsed = 0; elapsed < _lineAnimationDuration; elapsed += Time::Delta()) {
    reach(Clamp01(_lineAnimationCurve.Evaluate(elapsed / _lineAnimationDuration)));
    co_await NextFrame();
  }
  // Draws the full length whatever the curve ends at, and at once if the duration is 0. The line
  // then stays until the next enable hides it.
  reach(1);
}

}  // namespace run
