/*
 * Polls the primary touch in each frame and turns it into start, delta and end signals.
 * `_previousPosition` carries the last point reported from one frame to the next.
 */
#include "run/core/FingerInputDetector.h"

#include "engine/core/Input.h"

namespace run {

REGISTER(FingerInputDetector)

void FingerInputDetector::DetectFingerMovement() {
  const Touch* touch = Input::PrimaryTouch();
  if (!touch) {
    _isTouching = false;
    return;
  }
  // A quick flick does all three in one frame.
  if (touch->began) BeginTouch(touch->start);
  // A flick that began at x 100 and is already at 130 reports 30 here.
  ProcessTouchMovement(touch->position);
  if (touch->ended || touch->cancelled) EndTouch();
}

void FingerInputDetector::BeginTouch(Vec2 position) {
  _previousPosition = position;
  _isTouching = true;
  _inputStarted();
}

void FingerInputDetector::ProcessTouchMovement(Vec2 position) {
  if (!_isTouching || position == _previousPosition) return;
  // A move straight up still raises the signal, with a delta of 0.
  _onDelta(CalculateHorizontalDelta(position));
  _previousPosition = position;
}

void FingerInputDetector::EndTouch() {
  _isTouching = false;
  _inputEnded();
}

}  // namespace run
