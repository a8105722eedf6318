/*
 * Moves the children of an object on game time, as a ring, a column or a row. The ring divides its
 * work: a routine changes the radius, while the ticks advance the angle and place the children
 * from both. The column and the row keep state for each child and bring it up to date at the start
 * of a tick, because children may come and go.
 */
#include "run/enemies/formations/MemberMovers.h"

#include "run/enemies/formations/Organizers.h"

namespace run {

REGISTER(CircleExpansionAnimator)
REGISTER(MoveColumnAsideDescending)
REGISTER(MoveRowUpDown)

void CircleExpansionAnimator::Init() {
  if (_isInitialized) return;
  // The flag is still unset here, so Init can be called again once there are children.
  if (Owner().ChildCount() == 0) return Log::Warning("No child objects found to animate.");
  _isInitialized = true;
  _currentRadius = _minRadius;
  PlaceChildren();
  StartRoutine(this, Breathe());
}

void CircleExpansionAnimator::OnGameTimeUpdated(float) {
  if (!_isInitialized) return;
  _rotationAngle = Repeat(_rotationAngle + Time::kFixedStep * _rotationSpeed, 360);
  PlaceChildren();
}

Routine CircleExpansionAnimator::Breathe() {
  while (true) {
    co_await ChangeRadius(_minRadius, _maxRadius, _expandSpeed);
    co_await Hold(_timeAtMaxRadius);
    co_await ChangeRadius(_maxRadius, _minRadius, _shrinkSpeed);
    co_await Hold(_timeAtMinRadius);
  }
}

// The ticks place the children, so that drawing blends the radius as it does the turn.
Routine CircleExpansionAnimator::ChangeRadius(float from, float to, float speed) {
  // From 0 to 5 at speed 1 takes 5 seconds. Equal radii give 0, which skips the loop and with it
  // the division by the duration.
  const float duration = std::abs(to - from) / speed;
  const float start = GameClock::CurrentGameTime();
  for (float elapsed = 0; elapsed < duration; elapsed = GameClock::CurrentGameTime() - start) {
    _currentRadius = Lerp(from, to, _animationCurve.Evaluate(elapsed / duration));
    co_await NextFixedStep();
  }
  // The loop ends before the curve is read at its end, so the exact radius is set here.
  _currentRadius = to;
}

// At least one step, so that a ring with no times at all cannot hang the game.
Routine CircleExpansionAnimator::Hold(float seconds) {
  const float end = GameClock::CurrentGameTime() + seconds;
  do {
    co_await NextFixedStep();
  } while (GameClock::CurrentGameTime() < end);
}

void CircleExpansionAnimator::PlaceChildren() {
  for (int i = 0; GameObject * child : Owner().Children()) {
    // The spacing follows the present count, so the ring closes up when a child leaves. Four
    // children at a turn of 30 stand at -30, 60, 150 and 240 degrees.
    child->SetLocalPosition(OnCircle(360.f / Owner().ChildCount() * i++ - _rotationAngle, _currentRadius));
  }
}

void MoveColumnAsideDescending::OnEnable() {
  Mover::OnEnable();
  _areChildsMovingRight.clear();
}

void MoveColumnAsideDescending::OnGameTimeUpdated(float) {
  // Whatever the curve says, a child must arrive.
  constexpr float kSlowest = 0.02f;
  // Directions belong to sibling indices, not to children; added places begin with the starting
  // direction.
  _areChildsMovingRight.resize(Owner().Children().size(), _startMovingRight);
  float reach = _maxDistance;
  // With 1.5 and 0.8 the reaches are 1.5, 1.2, 0.96 and so on.
  for (int i = 0; i < Owner().ChildCount(); ++i, reach *= _multipleDistancePerRow) {
    Vec3 position = Owner().Child(i).LocalPosition();
    const float destination = _areChildsMovingRight[i] ? reach : 0;
    const float left = reach == 0 ? 0 : std::abs((position.x - destination) / reach);
    position.x = MoveTowards(position.x, destination, _speed * std::max(_curve.Evaluate(left), kSlowest));
    Owner().Child(i).SetLocalPosition(position);
    if (std::abs(position.x - destination) < 1e-5f) _areChildsMovingRight[i].flip();
  }
}

void MoveRowUpDown::OnGameTimeUpdated(float currentTime) {
  UpdateChildList();
  for (const Rest& rest : _childInitialPositions) {
    const float x = _useLocalPosition ? rest.position.x : rest.child->Position().x;
    // The lag is in whole waves: at a length of 2, a child at x = 1 is half a wave behind one at x
    // = 0.
    const float lag = _waveLength == 0 ? 0 : x / _waveLength;
    float wave = std::sin(2 * kPi * ((currentTime - _startTime) * _frequency - lag));
    // The curve is read from 0 at the trough to 1 at the crest, and scales the wave there.
    if (_curve) wave *= _curve->Evaluate((wave + 1) * 0.5f);
    const Vec3 position = rest.position + kForward * (wave * _amplitude * 0.5f);
    _useLocalPosition ? rest.child->SetLocalPosition(position) : rest.child->SetPosition(position);
  }
}

void MoveRowUpDown::UpdateChildList() {
  auto& known = _childInitialPositions;
  // A child that left and came back later is measured anew, from where it is then.
  std::erase_if(known, [this](const Rest& rest) { return !rest.child || rest.child->Parent() != &Owner(); });
  // Every entry left is a present child, so equal counts mean that there is no new one.
  if (known.size() == Owner().Children().size()) return;
  for (GameObject* child : Owner().Children()) {
    if (std::any_of(known.begin(), known.end(), [child](const Rest& rest) { return rest.child == child; })) continue;
    known.push_back({child, _useLocalPosition ? child->LocalPosition() : child->Position()});
  }
}

}  // namespace run
