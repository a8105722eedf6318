/*
 * Shows an amount as a column of chips, in two ways. The pooled column is built by Init; later
 * updates only set how many chips must still go, and a routine takes them from the top at
 * intervals. The static column switches its listed children on or off at once. Both share the
 * particle burst at the top, which gets its place and colour through virtual calls.
 */
#include "run/enemies/StackControllers.h"

#include "run/effects/StackItem.h"

namespace run {

REGISTER(PooledStackController)
REGISTER(StaticStackController)

void StackController::EmitParticleOnStackTop(ParticleType type) const {
  // The pooled column's top is one step above its highest chip: with chips at 0, 0.1 and 0.2 the
  // burst is at 0.3.
  ParticlesManager::Instance().EmitParticleSystem(type, GetWorldPos(GetTopLocalPosition()), GetItemsColor());
}

void StackController::EmitDecreaseParticle() const {
  if (_toEmitParicleOnDecrease) EmitParticleOnStackTop(_particleStackDecrease);
}

void PooledStackController::Init(int amount, Color color) {
  ReleaseItems();
  _itemsColor = color;
  for (int i = 0; i < amount; ++i) AddToStack(i);
}

void PooledStackController::UpdateStackAmount(int amount) {
  // Counted from the chips still shown, so hits during an animation are not added twice. From 10
  // chips, an amount of 7 leaves 3 to remove; if one has gone and 5 arrives, 9 - 5 = 4 replaces
  // the remaining 2. A higher amount gives a negative number and is ignored.
  const int toRemove = GetStackAmount() - std::max(amount, 0);
  if (!Owner().IsActive() || toRemove <= _remainingToRemove) return;
  _remainingToRemove = toRemove;
  _isHit = true;
  if (!_decrease.IsRunning()) _decrease = StartRoutine(this, AnimateDecrease());
}

void PooledStackController::PlayHitEffect() {
  if (!_stackItems.empty()) _stackItems.back()->OnHit();
}

Vec3 PooledStackController::GetWorldPos(Vec3 localPosition) const {
  return _parent->WorldPose().TransformPoint(localPosition);
}

void PooledStackController::AddToStack(int index) {
  StackItem* item = _stackPool->GetPooledItem();
  if (!item) return;
  item->Owner().SetParent(_parent, false);
  item->Owner().SetLocalPose({.position = CalcPosition(index)});
  item->Owner().SkipBlend();
  item->SetColor(_itemsColor);
  _stackItems.emplace_back(item);
}

void PooledStackController::DecreaseStack() {
  if (_stackItems.empty()) return;
  if (StackItem* top = _stackItems.back()) top->ReturnToPool();
  _stackItems.pop_back();
  // The exchange comes first so that the hit is used up either way. The old top is already gone,
  // so the flash falls on the chip below it.
  if (std::exchange(_isHit, false) || !_playHitEffectOnlyOnHit) {
    PlayHitEffect();
    EmitDecreaseParticle();
  }
  --_remainingToRemove;
  StackDecreased();
}

Routine PooledStackController::AnimateDecrease() {
  while (_remainingToRemove > 0) {
    DecreaseStack();
    // There is no wait after the last chip, so the next hit starts a new routine and takes its
    // first chip at once.
    if (_remainingToRemove > 0) co_await Seconds(_timeBetweenDecrease);
  }
}

void PooledStackController::ReleaseItems() {
  _decrease.Cancel();
  _remainingToRemove = 0;
  for (StackItem* item : _stackItems) {
    if (item) item->Owner().SetActive(false);
  }
  _stackItems.clear();
}

void StaticStackController::UpdateStackAmount(int amount) {
  if (amount == _currentAmount) return;
  // Must precede the new amount, since the burst is placed at the top that the current amount
  // gives.
  if (amount < _currentAmount) EmitDecreaseParticle();
  _currentAmount = amount;
  for (int i = 0; StackItem * item : _stackItems) item->Owner().SetActive(i++ < amount);
}

Vec3 StaticStackController::CalcPosition(int index) const {
  // The index is a count here, so 3 means the third child, at position 2 in the list.
  if (index < 1 || index > std::ssize(_stackItems)) return Vec3(0);
  return _stackItems[index - 1]->Owner().LocalPosition();
}

}  // namespace run
